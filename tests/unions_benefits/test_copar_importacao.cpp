// The validation and integration of an imported file of holders' health-plan fees and
// co-payments, on the real database: the findings by layout and options, the one-month link a
// record brings, the stored entry a record replaces, and nothing of a record written unless the
// record itself is.
#include <gtest/gtest.h>

#include <memory>

#include "framework/uInconsistencias_QEV.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uKRHM_EMP_COPAR_COLDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A null mens or copar means the record brings no such value, which is not the same as bringing 0.
// A tipo of 0 means no type is set.
struct TLinhaCopar {
    int col = 1, ref = 202403;
    Variant mens, copar;
    int tipo = 0;
};

// Keeps the texts in list order, so a comparison fails on a missing, extra or misplaced finding
// and not just on a wrong text.
std::vector<std::string> MensagensCopar(const TInconsistencias_QEV& l) {
    std::vector<std::string> v;
    for (const auto& i : l) v.push_back(i.Mensagem);
    return v;
}

// The query must name its count N, because the result is read by that column name.
int ContaCopar(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->FN("N").AsInteger();
}

}  // namespace

class CoparImportacaoTest : public DbTest {
protected:
    // The link inserts name no columns and so depend on the table's column order: company,
    // operator, plan, agreement, employee, first month, last month. Date literals are month first,
    // so '02/15/2024' is the 15/02/2024 that the findings show.
    void SetUp() override {
        // Company 1, plan 5, operator 7, agreement 1. Employee 1 linked from Jan/2024, open;
        // employee 2 linked only in Mar/2024; employee 3 not linked; employee 4 dismissed on
        // 15/02/2024 and linked. Employee 1 has an entry of Mar/2024: fee 100, no co-payment.
        Script({"insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDDESCRICAO) values (5, 7, 1, 'Enfermaria')",
                "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 1, 202401, null)",
                "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 2, 202403, 202403)",
                "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 4, 202401, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 4, 0, "
                "'01/10/2020')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 4, "
                "'02/15/2024', 202402)",
                "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 1, 5, 7, 1, 202403, 100, 0)"});
    }
    // SetUp leaves the age bands table alone, but FeeAgainstTheAgeBands fills it, so it is emptied
    // here as well. A leftover band would change how later fees are judged.
    void TearDown() override {
        Script({"delete from KRH_BASE_CONVENIO_OPERADORAS", "delete from KRH_EMP_VINC_COL_CONV",
                "delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TCOLCON", "delete from KRHM_EMP_COPAR_COL",
                "delete from KRH_BASE_FAIXAS_CONVENIOS"});
    }

    // Hands back a manager holding the records as pending. The caller validates them and, if it
    // wants them stored, integrates them; destroying the returned pointer ends the import.
    std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> Importa(const std::vector<TLinhaCopar>& prLinhas, int prTag,
                                                    TTipoImpPlanSaude prLayout, bool prSubstituir = false) {
        std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> m(TKRHM_EMP_COPAR_COLMGR::CreateMgr(nullptr, true, true));
        // Tag, layout and replacement are set before the first record is appended, so the whole
        // batch is handled under one set of options.
        m->Tag = prTag;
        m->TipoImpPlanSaude = prLayout;
        m->SubstituirImportacao = prSubstituir;
        m->CheckAbreDataSetInicial();
        for (const auto& l : prLinhas) {
            m->Append();
            // Company, plan, operator and agreement are fixed to the ones SetUp links, so a case
            // can vary only the employee, month, values and type.
            m->SetCODEMP(1);
            m->SetCODCOL(l.col);
            m->SetCODPLACONVSAU(5);
            m->SetCODOPERADORA(7);
            m->SetCODCONVENIO(1);
            m->SetREF(l.ref);
            if (l.tipo) m->SetCODTIPO(l.tipo);
            // Only null skips the setter. Variant(0.0) is still written as 0, which the
            // "dismissed, neither" case relies on.
            if (!l.mens.IsNull()) m->SetVALORMENSALIDADE(l.mens.AsDouble());
            if (!l.copar.IsNull()) m->SetVALORCOPARCOL(l.copar.AsDouble());
            m->Post();
        }
        return m;
    }
};

// The cases only validate and never integrate, so each one meets the stored data as SetUp left it
// and their order does not matter.
TEST_F(CoparImportacaoTest, FindingsOfOneRecord) {
    struct Caso {
        const char* nome;
        TLinhaCopar linha;
        int tag;
        TTipoImpPlanSaude layout;
        std::vector<std::string> mensagens;
    };
    // With Tag 0 a month without a link is a finding: employee 2's link runs from 202403 to
    // 202403, so 202403 passes and 202404 does not. With Tag 1 employee 3 passes without a link. A
    // dismissal is reported in the Amil and BSP cases but not under ipsPadrao, and the wording
    // follows the value above zero: fee, co-payment, or a blank when both are 0.
    const Caso casos[] = {
        {"employee 0", {0, 202403, Variant(10.0), Variant()}, 1, ipsPadrao,
         {"Lançamento de coparticipação - competência 03/2024: colaborador não informado!"}},
        {"month 0", {2, 0, Variant(10.0), Variant()}, 0, ipsPadrao,
         {"Lançamento de coparticipação - colaborador 2: competência não informada!",
          "Lançamento de coparticipação - colaborador 2, competência - /, convênio 1: convênio não vinculado ao "
          "colaborador nesta referência!"}},
        {"dismissed, fee", {4, 202403, Variant(50.0), Variant()}, 1, ipsAmil,
         {"Lançamento de mensalidade  - colaborador 4: colaborador desligado em 15/02/2024."}},
        {"dismissed, co-payment", {4, 202403, Variant(0.0), Variant(20.0)}, 1, ipsAmil,
         {"Lançamento de coparticipação não realizado - colaborador 4: colaborador desligado em 15/02/2024."}},
        {"dismissed, neither", {4, 202403, Variant(0.0), Variant(0.0)}, 1, ipsBSP,
         {"Lançamento de  - colaborador 4: colaborador desligado em 15/02/2024."}},
        {"dismissed, own layout", {4, 202403, Variant(50.0), Variant()}, 1, ipsPadrao, {}},
        {"stored fee, Amil fee", {1, 202403, Variant(90.0), Variant()}, 1, ipsAmil,
         {"Lançamento de mensalidade - colaborador 1, competência - 03/2024: lançamento já cadastrado!"}},
        {"stored fee, Amil co-payment", {1, 202403, Variant(), Variant(15.0)}, 1, ipsAmil, {}},
        {"stored without co-payment, own layout", {1, 202403, Variant(), Variant(15.0)}, 0, ipsPadrao, {}},
        {"link of the month only", {2, 202403, Variant(), Variant(15.0)}, 0, ipsPadrao, {}},
        {"link after its end", {2, 202404, Variant(), Variant(15.0)}, 0, ipsPadrao,
         {"Lançamento de coparticipação - colaborador 2, competência - 04/2024, convênio 1: convênio não vinculado "
          "ao colaborador nesta referência!"}},
        {"no link, Tag 1", {3, 202403, Variant(), Variant(15.0)}, 1, ipsPadrao, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new manager for each case keeps pending records and options from carrying over to the
        // next one.
        auto m = Importa({c.linha}, c.tag, c.layout);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_EQ(MensagensCopar(lista), c.mensagens);
    }
    // The stored entry with a co-payment, in the system's own layout: already stored.
    Script({"update KRHM_EMP_COPAR_COL set BDVALORCOPARCOL = 5"});
    // The same record passed in the table above while the stored co-payment was 0. With 5 stored
    // it is a duplicate, so what counts here is a stored co-payment and not merely a stored row.
    auto m = Importa({{1, 202403, Variant(), Variant(15.0)}}, 0, ipsPadrao);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    EXPECT_EQ(MensagensCopar(lista), (std::vector<std::string>{"Lançamento de coparticipação - colaborador 1, "
                                                               "competência - 03/2024: lançamento já cadastrado!"}));
}

TEST_F(CoparImportacaoTest, FeeAgainstTheAgeBands) {
    // One band of 0.50 is a value: the fee is configured in the bands and the record refused.
    Script({"insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDORDEM, BDREF, "
            "BDIDADE, BDVALOR) values (1, 7, 5, 1, 202401, 0, 0.5)"});
    {
        // The band is below 1 on purpose: cut to a whole number, 0.5 would become 0 and look like
        // no configured value.
        auto m = Importa({{1, 202403, Variant(80.0), Variant()}}, 1, ipsPadrao);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        // Asserted rather than expected, because Item(0) is read next and needs an entry.
        ASSERT_EQ(lista.CountErros(), 1);
        EXPECT_EQ(lista.Item(0).Mensagem, "O valor de mensalidade está configurado nas faixas etárias. O registro de "
                                          "mensalidade/coparticipação não será importado.");
    }
    // Without Tag 1 the fee is compared with the stored fee in force: a differing fee is marked 3.
    auto m = Importa({{2, 202403, Variant(80.0), Variant()}}, 0, ipsPadrao);
    // Stored after the record became pending but before validation, so the comparison has to read
    // the table at validation time. The fee of 70 from 202401 is still in force in 202403 and
    // differs from 80; being of another month, it does not count as already stored.
    Script({"insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 2, 5, 7, 1, 202401, 70, 0)"});
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    EXPECT_EQ(MensagensCopar(lista),
              (std::vector<std::string>{"Lançamento de mensalidade - colaborador 2, competência - 03/2024, convênio 1: "
                                        "valor da mensalidade divergente do cadastro de faixas!"}));
    // The mark sits on the pending record itself, so the cursor is put back on the first one
    // before reading it.
    m->First();
    EXPECT_EQ(m->GetINCONSISTENTE(), 3);
}

TEST_F(CoparImportacaoTest, LinkAndReplacementLandWithTheRecordOnly) {
    // Employee 3 has no link (Tag 1 brings a one-month link); employee 1's co-payment line in the
    // Amil layout replaces the stored entry and keeps its fee.
    const std::vector<TLinhaCopar> linhas = {{3, 202403, Variant(), Variant(15.0)}, {1, 202403, Variant(), Variant(25.0)}};
    {
        auto m = Importa(linhas, 1, ipsAmil);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_TRUE(lista.IsEmpty()) << (lista.IsEmpty() ? "" : lista.Item(0).Mensagem);
        // Validated and cancelled: nothing written.
        EXPECT_EQ(ContaCopar("select count(*) N from KRH_EMP_VINC_COL_CONV where BDCODCOL = 3"), 0);
        // The old fee of 100 still being there shows that validation alone does not remove the
        // entry about to be replaced.
        EXPECT_EQ(ContaCopar("select count(*) N from KRHM_EMP_COPAR_COL where BDCODCOL = 1 and "
                             "BDVALORMENSALIDADE = 100"),
                  1);
    }
    // The same records are imported again from a new manager, this time going on to integration.
    auto m = Importa(linhas, 1, ipsAmil);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    // The result holds the records that failed, so empty means both were stored.
    EXPECT_TRUE(m->IntegraRegistrosPendentes().empty());
    TSQLMGRDoPool q;
    q->CommandText("select BDREFINI, BDREFFIM from KRH_EMP_VINC_COL_CONV where BDCODCOL = 3", 0);
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDREFINI").AsInteger(), 202403);
    EXPECT_EQ(q->FN("BDREFFIM").AsInteger(), 202403);
    q->CommandText("select BDVALORMENSALIDADE, BDVALORCOPARCOL from KRHM_EMP_COPAR_COL where BDCODCOL = 1", 0);
    // A single row proves the old entry was replaced and not joined by a second one. Its fee of
    // 100 comes from the old entry, since the record brought none, and its 25 from the record.
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDVALORMENSALIDADE").AsFloat(), 100.0);
    EXPECT_EQ(q->FN("BDVALORCOPARCOL").AsFloat(), 25.0);
}

TEST_F(CoparImportacaoTest, AFailingRecordKeepsItsStoredEntryAndBringsNoLink) {
    // A record the table refuses (type 99 here) takes its replacement and its link down with it.
    Script({"alter table KRHM_EMP_COPAR_COL add constraint CK_TESTE_COPAR_TIPO check (BDCODTIPO is null or "
            "BDCODTIPO <> 99)"});
    // Employee 1's record would replace the stored entry and employee 3's would bring a link, so
    // the two cover both side effects of a refused record.
    TLinhaCopar recusada{1, 202403, Variant(), Variant(25.0), 99};
    TLinhaCopar semVinculo{3, 202403, Variant(), Variant(15.0), 99};
    auto m = Importa({recusada, semVinculo}, 1, ipsAmil, true);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    // One entry for each refused record: the first failure does not stop the second from being
    // tried.
    EXPECT_EQ(m->IntegraRegistrosPendentes().size(), 2u);
    // The manager goes before the table is altered, as Firebird can refuse to change a table still
    // in use. The counts below then also cover whatever its destruction does.
    m.reset();
    // TearDown deletes rows only, so the constraint has to be dropped here or it would stay for
    // later tests.
    Script({"alter table KRHM_EMP_COPAR_COL drop constraint CK_TESTE_COPAR_TIPO"});
    EXPECT_EQ(ContaCopar("select count(*) N from KRHM_EMP_COPAR_COL where BDCODCOL = 1 and BDVALORMENSALIDADE = 100"),
              1);
    EXPECT_EQ(ContaCopar("select count(*) N from KRH_EMP_VINC_COL_CONV where BDCODCOL = 3"), 0);
}

TEST_F(CoparImportacaoTest, MonthAsShown) {
    // The month is a yyyymm number: 202301 splits into 01 and 2023. For 0 both parts come out
    // blank and only the slash is left, as in the "month 0" finding above.
    EXPECT_EQ(TKRHM_EMP_COPAR_COLMGR::CompetenciaCoPar(202301), "01/2023");
    EXPECT_EQ(TKRHM_EMP_COPAR_COLMGR::CompetenciaCoPar(0), "/");
}
