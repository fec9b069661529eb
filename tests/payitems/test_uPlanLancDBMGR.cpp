// The monthly entry sheet: factories, the row check of typed and imported rows (messages in
// order, integration included), rows an import replaces (deleted only when the import is saved),
// the posts of processes (compared and executed), the consultations, the report and the inputs
// of the averages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uPlanLancDBMGR.h"
#include "support/DuasFormas.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Writes the admission date, which the row check compares with the entry date. The name that the
// queries show comes from the dated row of InsereCad.
std::string InsereCol(int prCol, const std::string& prAdmissao, const std::string& prNome) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, " + IntToStr(prCol) + ", '" +
           prAdmissao + "')";
}

// prRef is the month from which the name applies. The report takes the latest such row not after
// its own month, so this month must not lie after the entries a test reports on.
std::string InsereCad(int prCol, int prRef, const std::string& prNome) {
    return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + IntToStr(prCol) +
           ", " + IntToStr(prRef) + ", " + QuotedStr(prNome) + ")";
}

// The type goes into the statement as raw SQL text, which lets "null" mean no type and "203" a
// number. The competence is not written here; the database derives it from the date, so an entry
// of 2023-04-10 belongs to 202304.
std::string InsereLanc(int prCol, int prVer, const std::string& prData, double prRef, double prValor,
                       int prOrigem = 7, const std::string& prTipo = "null") {
    return "insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, "
           "BDORIGEMLANC, BDCODTIPO, BDREFCONGLANC, BDVALCONGLANC) values (1, " +
           IntToStr(prCol) + ", " + IntToStr(prVer) + ", '" + prData + "', " + FloatToStrDot(prRef) + ", " +
           FloatToStrDot(prValor) + ", " + IntToStr(prOrigem) + ", " + prTipo + ", 'FALSE', 'TRUE')";
}

// One row posted on the manager, as an import or the entry screen gives it.
void Posta(TPlanLancMGR* m, int prEmp, int prCol, int prVer, TDateTime prData, double prValor = 10) {
    // The dataset must be open before a row can be appended.
    m->CheckAbreDataSetInicial();
    m->Append();
    m->SetCODEMP(prEmp);
    m->SetCODCOL(prCol);
    m->SetCODVER(prVer);
    // A date of 0 leaves the column null instead of writing the zero date. The tests use this for
    // rows without a date.
    if (prData.Val != 0) m->SetDATALANC(prData);
    m->SetVALLANC(prValor);
    m->SetORIGEMLANC(tovPlanLanc);
    // Post leaves the row pending in the manager. ValidaRegistrosPendentes checks it there, and
    // the table sees it only at Commit, which is why a row without a date passes here and fails
    // there.
    m->Post();
}

}  // namespace

class PlanLancTest : public DbTest {
protected:
    // The three employees each serve one rule: 5 was admitted on 2023-02-05, 6 left on 2023-03-20,
    // and 7 owns the stored entry that imports collide with. Pay item 90 has the classification of
    // a title, and 7300 is a worker-credit one. The rows are shared by the whole suite, so a test
    // that changes them has to put them back.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um Ltda')",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (1, 202001, 'TRUE')",
                InsereCol(5, "2023-02-05", ""), InsereCol(6, "2022-01-01", ""), InsereCol(7, "2020-01-01", ""),
                InsereCad(5, 202301, "Ana"), InsereCad(6, 202201, "Bruno"), InsereCad(7, 202001, "Carla"),
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 6, '2023-03-20')",
                InsereVerba(100, "0.002.0.4.001", "Horas extras 50%"), InsereVerba(101, "0.002.0.4.002", "Prêmio"),
                InsereVerba(90, "0.007.2.0", "Título DSR"), InsereVerba(7300, "8.010.0.0.001", "Crédito do trabalhador"),
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDDEDFORMREFVER) "
                "values (100, 202001, 0, 1, 'TRUE')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDGRAVAFICHAHNVER) "
                "values (101, 202001, 0, 0, 'FALSE')",
                "insert into TIPOS_LANCAMENTOS_PADRAO (BDCODTIPO, BDDESCRICAO) values (203, 'Cartão ponto')",
                // The stored row that imports meet.
                InsereLanc(7, 100, "2023-04-10", 12, 0, 8, "203")});
    }
    void TearDown() override { ReiniciaTransacoes(); }
    // A test that leaves a transaction open must not hold rows the next one changes.
    static void ReiniciaTransacoes() {
        TComponent owner;
        // One manager for each of the two data modules, registration and consultation. Rolling
        // back through a new manager ends what a test left open in that module, even when the
        // manager that opened it is gone.
        for (bool cad : {true, false}) TPlanLancMGR::CreateMgr(&owner, cad)->RollBack();
    }
};

TEST_F(PlanLancTest, FactoriesAndState) {
    TComponent owner;
    auto* cad = TPlanLancMGR::CreateMgr(&owner, true, false);
    EXPECT_EQ(cad->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(cad->DataSetName(), "tbPlanLanc");
    EXPECT_EQ(cad->TableName(), "KRHF_EMP_TPLANLANC");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    // Without the integration flag no inner import manager exists, so callers have to expect null
    // here.
    EXPECT_EQ(cad->GetDAOImp(), nullptr);
    EXPECT_FALSE(cad->GetSubstituirImportacao());
    auto* imp = TPlanLancMGR::CreateMgr(&owner, false, true);
    EXPECT_EQ(imp->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(imp->GetTypePost(), tpIntegracao);
    ASSERT_NE(imp->GetDAOImp(), nullptr);
    // In integration mode the outer manager posts as tpIntegracao, and the inner one, on its own
    // dataset but in the same data module, posts to the table.
    EXPECT_EQ(imp->GetDAOImp()->DataSetName(), "tbPlanLancImp");
    EXPECT_EQ(imp->GetDAOImp()->GetTypePost(), tpTable);
    EXPECT_EQ(imp->GetDAOImp()->DataModuleName(), "dmRHEmpresaConsulta");
    imp->SetSubstituirImportacao(true);
    // Inicializa switches replacement off again, so a caller must set it afterwards, not before.
    EXPECT_TRUE(imp->Inicializa());
    EXPECT_FALSE(imp->GetSubstituirImportacao());

    EXPECT_EQ(cad->GetSqlPlanLancExistentes(Variant(1), ""),
              "Select * from KRHF_EMP_TPLANLANC where bdCODEMP = 1 order by bdCODEMP,bdCODCOL,bdCODVER,bdDATALANC ");
    // The condition comes out with two blanks on each side, whether the caller's text had its own
    // blanks, as here, or none, as in the last call. A null Variant drops the company condition.
    EXPECT_EQ(cad->GetSqlPlanLancExistentes(Variant(1), " BDCODCOL = 7 "),
              "Select * from KRHF_EMP_TPLANLANC where bdCODEMP = 1 and  BDCODCOL = 7  order by "
              "bdCODEMP,bdCODCOL,bdCODVER,bdDATALANC ");
    EXPECT_EQ(cad->GetSqlPlanLancExistentes(Variant(), ""),
              "Select * from KRHF_EMP_TPLANLANC order by bdCODEMP,bdCODCOL,bdCODVER,bdDATALANC ");
    EXPECT_EQ(cad->GetSqlPlanLancExistentes(Variant(), "BDCODCOL = 7"),
              "Select * from KRHF_EMP_TPLANLANC where  BDCODCOL = 7  order by bdCODEMP,bdCODCOL,bdCODVER,bdDATALANC ");
    // Counting the owner's components shows two things: the first call creates one manager under
    // the owner, and the second reuses it.
    int antes = owner.ComponentCount();
    cad->SetDAOPlanLancExistentes(Variant(1), "BDCODCOL = 7");
    ASSERT_NE(cad->GetDAOPlanLancExistente(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), antes + 1) << "the existing-rows manager belongs to the owner";
    // Employee 7's stored entry.
    EXPECT_EQ(cad->GetDAOPlanLancExistente()->RecordCount(), 1);
    cad->SetDAOPlanLancExistentes(Variant(1), "");
    EXPECT_EQ(owner.ComponentCount(), antes + 1) << "created once";
}

TEST_F(PlanLancTest, RowCheckMessagesInOrder) {
    // The date of the stored entry. Employee 7 with pay item 100 collides only on this day, so the
    // cases about other rules use another date or another employee.
    const TDateTime abr10 = EncodeDate(2023, 4, 10);
    // Most findings are a tiAtencao; the worker-credit pay items alone give a tiErro.
    struct Msg {
        TTipoInconsistencia Tipo;
        std::string Texto;
    };
    // Two date rules differ in grain. The admission is compared by day: for 05/02/2023, an entry
    // of 04/02 is reported and one of 05/02 passes. The termination is compared by month: after
    // 20/03/2023, an entry of 31/03 passes and one of 01/04 is reported.
    struct Caso {
        std::string Nome;
        // Integration silences the messages about an absent or unknown employee but keeps the one
        // about an entry already stored.
        bool Integracao;
        int Col, Ver;
        TDateTime Data;
        // Messages are compared by position, so their order is part of the rule: worker credit,
        // pay item, employee, then dates. A missing date ends the check at once; the first case
        // has no employee and pay item 7300, yet gets one message. An empty list means that the
        // row passes.
        std::vector<Msg> Esperado;
    } casos[] = {
        {"no date: that alone", false, 0, 7300, TDateTime(0),
         {{tiAtencao, "Lançamento de planilha - verba '7300': data não informada!"}}},
        {"pay item 0", false, 7, 0, EncodeDate(2023, 4, 11),
         {{tiAtencao, "Lançamento de planilha - data '11/04/2023': verba não informada!"}}},
        {"worker credit, the one error, and no employee", false, 0, 7300, abr10,
         {{tiErro, "Lançamento de planilha - Verba '7300' não importada. O desconto do crédito do trabalhador deve ter "
                   "origem no menu > Lançamentos> Diversos> Parcelamentos/Crédito do trabalhador."},
          {tiAtencao, "Lançamento de planilha - verba '7300', data '10/04/2023': colaborador não informado!"}}},
        {"worker credit 7305 not in the catalogue: only the error", false, 7, 7305, EncodeDate(2023, 4, 11),
         {{tiErro, "Lançamento de planilha - Verba '7305' não importada. O desconto do crédito do trabalhador deve ter "
                   "origem no menu > Lançamentos> Diversos> Parcelamentos/Crédito do trabalhador."}}},
        {"pay item missing, employee terminated", false, 6, 555, EncodeDate(2023, 4, 1),
         {{tiAtencao, "Lançamento de planilha - data '01/04/2023': verba não cadastrada!"},
          {tiAtencao, "Lançamento de planilha: colaborador está demitido!"}}},
        {"a title, before the admission", false, 5, 90, EncodeDate(2023, 2, 4),
         {{tiAtencao, "Lançamento de planilha - data '04/02/2023', verba 90: não pode ser da classificação título!"},
          {tiAtencao, "Lançamento de planilha - data de lançamento '04/02/2023', data de admissão '05/02/2023': data "
                      "de lançamento anterior a data de admissão!"}}},
        {"on the admission day", false, 5, 100, EncodeDate(2023, 2, 5), {}},
        {"employee missing", false, 99, 100, abr10,
         {{tiAtencao, "Lançamento de planilha: colaborador não existe na base de dados!"}}},
        {"employee missing, integration", true, 99, 100, abr10, {}},
        {"no employee, integration", true, 0, 100, abr10, {}},
        {"in the termination month", false, 6, 100, EncodeDate(2023, 3, 31), {}},
        {"stored already", false, 7, 100, abr10,
         {{tiAtencao, "Lançamento de planilha - verba '100', data '10/04/2023': lançamento já cadastrado!"}}},
        {"stored already, integration", true, 7, 100, abr10,
         {{tiAtencao, "Lançamento de planilha - verba '100', data '10/04/2023': lançamento já cadastrado!"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TComponent owner;
        auto* m = TPlanLancMGR::CreateMgr(&owner, true, c.Integracao);
        Posta(m, 1, c.Col, c.Ver, c.Data);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        // An ASSERT, because the loop below reads the list by index. On failure it prints the
        // messages actually given.
        ASSERT_EQ(lista.Count(), int(c.Esperado.size())) << ::testing::PrintToString(Mensagens(lista));
        for (size_t i = 0; i < c.Esperado.size(); ++i) {
            EXPECT_EQ(lista.Item(int(i)).Tipo, c.Esperado[i].Tipo);
            EXPECT_EQ(lista.Item(int(i)).Mensagem, c.Esperado[i].Texto);
            // Each message carries the same two keys, also when the employee is 0, so the user can
            // find the row.
            EXPECT_EQ(lista.Item(int(i)).Chaves,
                      (std::vector<std::string>{"Empresa: 1", "Colaborador: " + IntToStr(c.Col)}));
        }
        // Drops the pending row, so that the next case starts without it in the same data module.
        m->RollBack();
    }
}

TEST_F(PlanLancTest, RowCheckUsesTheCompetenceAgainstTheTerminationAndNeverRaises) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, true);
    // Dated after the termination but for the termination month's payroll: passes.
    Posta(m, 1, 6, 100, EncodeDate(2023, 4, 5));
    // By its date, 05/04/2023, the entry lies after the month of the termination and would be
    // reported. Moved to competence 202303 it belongs to that month and passes, so the competence
    // and not the date decides.
    m->SetCOMPLANC(202303);
    m->Post();
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    EXPECT_TRUE(lista.IsEmpty()) << ::testing::PrintToString(Mensagens(lista));
    m->RollBack();

    // Outside a validation run, without existing rows, the duplicate step is skipped.
    auto* s = TPlanLancMGR::CreateMgr(&owner, true);
    Posta(s, 1, 7, 100, EncodeDate(2023, 4, 10));
    TInconsistencias_QEV l2;
    // Called directly, without ValidaRegistrosPendentes, no manager with the existing rows has
    // been set. The same row that is reported as stored already in the table of cases therefore
    // gives no message here.
    s->GetInconsistenciaRegistroDAO(&l2);
    EXPECT_TRUE(l2.IsEmpty());
    // There is nothing to compare: a null list must simply be accepted, and an exception would
    // fail the test.
    s->GetInconsistenciaRegistroDAO(nullptr);
    s->RollBack();
}

TEST_F(PlanLancTest, ReplacedRowGoesOnlyWithTheSavedImport) {
    // Reads the stored value through another manager, in the consultation module, so it sees what
    // is saved and not what the import holds pending. The answer -1 stands for no row, because 0
    // is the value the stored entry really has.
    auto valorGuardado = [] {
        TComponent o;
        auto* q = TPlanLancMGR::CreateMgr(&o, false);
        // Ends the reader's earlier transaction, so the query does not answer from an older state.
        q->RollBack();
        q->CommandText("select * from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODCOL = 7 and BDCODVER = 100", 0);
        return q->IsEmpty() ? -1.0 : q->GetVALLANC();
    };
    for (bool integracao : {true, false}) {
        SCOPED_TRACE(integracao ? "integration" : "entry");
        // The first pass ends with the imported row of 55 in the table, so each pass starts by
        // putting the original row back.
        Script({"delete from KRHF_EMP_TPLANLANC where BDCODCOL = 7", InsereLanc(7, 100, "2023-04-10", 12, 0, 8, "203")});
        // The import is validated and cancelled: the stored row survives.
        {
            TComponent owner;
            auto* m = TPlanLancMGR::CreateMgr(&owner, true, integracao);
            // Set before the row is validated: with replacement on, an entry that exists already
            // is noted for deletion instead of being reported as a duplicate.
            m->SetSubstituirImportacao(true);
            Posta(m, 1, 7, 100, EncodeDate(2023, 4, 10), 55);
            TInconsistencias_QEV lista;
            m->ValidaRegistrosPendentes(&lista);
            // The same row without replacement gives the message that the entry is already
            // registered.
            EXPECT_TRUE(lista.IsEmpty()) << ::testing::PrintToString(Mensagens(lista));
            EXPECT_EQ(valorGuardado(), 0.0) << "validation deletes nothing";
            m->RollBack();
            // The Commit after the RollBack is the point of this block: if the noted deletion
            // outlived the rollback, this call would carry it out and the stored row would be
            // gone.
            m->Commit();
            EXPECT_EQ(valorGuardado(), 0.0) << "a rolled-back import replaces nothing";
        }
        // A save that fails takes the delete back with it.
        {
            TComponent owner;
            auto* m = TPlanLancMGR::CreateMgr(&owner, true, integracao);
            m->SetSubstituirImportacao(true);
            Posta(m, 1, 7, 100, EncodeDate(2023, 4, 10), 55);
            Posta(m, 1, 7, 101, TDateTime(0), 1);   // no date: the table refuses it
            TInconsistencias_QEV lista;
            m->ValidaRegistrosPendentes(&lista);
            // The first row is valid and replaces the stored one, and the second fails at the
            // table. Both belong to one save, so neither the deletion nor the 55 may remain; the
            // value read next is still 0.
            EXPECT_THROW(m->Commit(), Exception);
            EXPECT_EQ(valorGuardado(), 0.0);
            // Clears the pending rows of the failed save before the manager goes.
            m->RollBack();
        }
        // Saved: the stored row is replaced by the imported one, not merged with it.
        {
            TComponent owner;
            auto* m = TPlanLancMGR::CreateMgr(&owner, true, integracao);
            m->SetSubstituirImportacao(true);
            Posta(m, 1, 7, 100, EncodeDate(2023, 4, 10), 55);
            TInconsistencias_QEV lista;
            m->ValidaRegistrosPendentes(&lista);
            m->ValidaRegistrosPendentes(&lista);   // a second run deletes the row once
            // Only now is the stored row deleted and the imported one written in its place.
            m->Commit();
        }
        EXPECT_EQ(valorGuardado(), 55.0);
        TComponent o;
        auto* q = TPlanLancMGR::CreateMgr(&o, false);
        q->CommandText("select * from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODCOL = 7", 0);
        // One row, not two: the old entry had to go before the new one with the same employee, pay
        // item and date could take its place.
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->GetCODTIPO(), 0) << "the stored row's type went with it";
        // The getter returns 0 for a null, so only this check tells an absent type from a stored
        // 0.
        EXPECT_TRUE(q->FN("BDCODTIPO").IsNull());
        // Posta sets no competence; it comes from the date, 10/04/2023.
        EXPECT_EQ(q->GetCOMPLANC(), 202304);
    }
    // The other tests of the suite count on the original entry, so it is put back at the end.
    Script({"delete from KRHF_EMP_TPLANLANC where BDCODCOL = 7", InsereLanc(7, 100, "2023-04-10", 12, 0, 8, "203")});
}

TEST_F(PlanLancTest, ProcessPostsExactTextsAndReadBack) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, true);
    // Dates are given as month/day/year text, and amounts go into the statement with a decimal
    // point and up to four decimals. The origin is written as its number, 8 for tovCartaoPonto.
    // The boolean becomes 'False' or 'True' in mixed case, unlike the FALSE and TRUE flags, which
    // are the caller's own texts.
    m->InsertProcessoPla(1, 5, 101, "03/15/2023", Currency(12.5), Currency(1234.5678), "FALSE", "FALSE", tovCartaoPonto,
                         false, 203);
    EXPECT_EQ(m->GetCommandText(),
              "insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, "
              "BDREFCONGLANC, BDVALCONGLANC, BDORIGEMLANC, BDCODTIPO, BDZERAR) values (1, 5, 101, '03/15/2023', 12.5, "
              "1234.5678, 'FALSE', 'FALSE', 8, 203, 'False')");
    m->InsertProcessoPla(1, 5, 100, "03/16/2023", Currency(0), Currency(-3), "TRUE", "FALSE", tovPlanLanc, true, 22);
    // Reads the entry back by pay item alone, which is enough because employee 5 has one entry per
    // pay item here.
    auto le = [&](int ver) {
        m->CommandText("select * from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODCOL = 5 and BDCODVER = " +
                           IntToStr(ver),
                       0);
    };
    le(101);
    EXPECT_EQ(m->GetCOMPLANC(), 202303) << "the competence follows the entry date";
    EXPECT_EQ(m->GetDATALANC().Val, EncodeDate(2023, 3, 15).Val);
    EXPECT_EQ(m->GetREFLANC(), 12.5);
    EXPECT_EQ(m->GetVALLANC(), 1234.5678);
    EXPECT_EQ(m->GetORIGEMLANC(), 8);
    EXPECT_EQ(m->GetCODTIPO(), 203);
    EXPECT_EQ(m->GetZERAR(), "False");
    le(100);
    EXPECT_EQ(m->GetCODTIPO(), 22) << "the insert writes the type unchanged";
    EXPECT_EQ(m->GetZERAR(), "True");
    EXPECT_EQ(m->GetVALLANC(), -3.0);

    // The update translates the type, unlike the insert: 22 is stored as 1000, 0 as null, and
    // another number such as 5 unchanged. The three updates below go through these cases in turn.
    m->UpdateProcessoPla(1, 5, 101, 22, "03/15/2023", Currency(7.75), Currency(0), "FALSE", "TRUE", tovCartaoPonto, true);
    EXPECT_EQ(m->GetCommandText(),
              "update KRHF_EMP_TPLANLANC set BDREFLANC = 7.75, BDVALLANC = 0, BDREFCONGLANC = 'FALSE', BDVALCONGLANC = "
              "'TRUE', BDORIGEMLANC = 8, BDCODTIPO = 1000, BDZERAR = 'True' where BDCODEMP = 1 and BDCODCOL = 5 and "
              "BDCODVER = 101 and BDDATALANC = '03/15/2023'");
    le(101);
    EXPECT_EQ(m->GetCODTIPO(), 1000);
    EXPECT_EQ(m->GetREFLANC(), 7.75);
    EXPECT_EQ(m->GetVALCONGLANC(), "TRUE");
    m->UpdateProcessoPla(1, 5, 101, 0, "03/15/2023", Currency(8), Currency(0), "FALSE", "FALSE", tovCartaoPonto, false);
    le(101);
    // Null and not 0, which the getter alone could not show.
    EXPECT_TRUE(m->FN("BDCODTIPO").IsNull());
    m->UpdateProcessoPla(1, 5, 101, 5, "03/15/2023", Currency(8), Currency(0), "FALSE", "FALSE", tovCartaoPonto, false);
    le(101);
    EXPECT_EQ(m->GetCODTIPO(), 5);

    // Texts from outside stay values.
    EXPECT_THROW(m->InsertProcessoPla(1, 5, 101, "03/17/2023'); delete from KRHF_EMP_TPLANLANC; --", Currency(1),
                                      Currency(1), "FALSE", "FALSE", tovCartaoPonto, false, 203),
                 Exception);
    // The failed statement left work open. The entry of pay item 100 is still found after this
    // rollback, so the earlier posts had been saved on their own and did not wait for a Commit.
    m->RollBack();
    le(100);
    EXPECT_EQ(m->RecordCount(), 1);

    // The type of the last argument picks the deletion. A text is an entry date and removes the
    // entry of that day; a number, as in the call for pay item 100, is a competence and removes
    // the entries of the whole month. The entry of 03/16/2023 goes by its month, 202303.
    m->DeleteLanc(1, 5, 101, "03/15/2023");
    EXPECT_EQ(m->GetCommandText(), "delete from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODCOL = 5 and BDCODVER = "
                                   "101 and BDDATALANC = '03/15/2023'");
    le(101);
    EXPECT_TRUE(m->IsEmpty());
    m->DeleteLanc(1, 5, 100, 202303);
    EXPECT_EQ(m->GetCommandText(), "delete from KRHF_EMP_TPLANLANC where BDCODEMP = 1 and BDCODCOL = 5 and BDCODVER = "
                                   "100 and BDCOMPLANC = 202303");
    le(100);
    EXPECT_TRUE(m->IsEmpty());
}

class PlanLancConsultasTest : public PlanLancTest {
protected:
    // Adds to the base rows what the averages need. For employee 5 there are payroll results in
    // March and April, one of them split by service taker, sheet entries in both months, a
    // convocation, and prepared and card values for April. Employee 7 gets a payroll result for
    // April and employee 6 an entry after the termination, so a query that widens too far shows it
    // in its counts. The base suite setup is static and has to be called by name.
    static void SetUpTestSuite() {
        PlanLancTest::SetUpTestSuite();
        // Rows of an older database: an order of April also stored by service taker.
        ScriptDuasFormas({// Normal payroll results of employee 5 in March and April, April also by service taker.
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN, BDREFAUXVFN) "
                "values (1, 5, 202303, 100, 10, 150, null)",
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN, BDREFAUXVFN) "
                "values (1, 5, 202304, 100, 20, 300, 1)",
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN, BDREFAUXVFN) "
                "values (1, 5, 202304, 101, 1, 50, 0)",
                "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
                "BDVALVFT, BDREFAUXVFT) values (1, 5, 202304, 1, 100, 2, 30, 0)",
                "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN, BDREFAUXVFN) "
                "values (1, 7, 202304, 100, 99, 99, 0)",
                // Two entries of employee 5 in April: the later one, posted by time and attendance, counts.
                InsereLanc(5, 100, "2023-04-05", 3, 0, 7), InsereLanc(5, 100, "2023-04-20", 4.5, 0, 8, "203"),
                InsereLanc(5, 101, "2023-03-02", 1, 80, 7),
                // An entry after a termination (employee 6 left in March).
                InsereLanc(6, 100, "2023-04-03", 1, 10, 7),
                // An intermittent convocation in service through April, with its plan.
                "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, BDDATAFIMSERVTI) "
                "values (1, 5, 1, '2023-04-01', '2023-04-30')",
                "insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDREFERENCIA, BDVALOR, "
                "BDIGNFORREF, BDIGNFORVAL) values (1, 5, 1, 101, 3, 99.9, 'TRUE', 'FALSE')",
                // The overtime card holds the class of both pay items; prepared and card values.
                "insert into KRH_BASE_TCONF_FICHA (BDCODCFICHA) values (1)",
                "insert into KRH_BASE_TCONF_FICHA_HE (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, 100, '0.002.0.4.001')",
                "insert into KRH_BASE_TCONF_FICHA_OUT (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, 101, '0.002.0.4.002')",
                "insert into KRHF_EMP_TVERBAPREPFN (BDCODEMP, BDCODCOL, BDCODVER, BDREFERENCIA, BDREFVPFN, BDVALVPFN) "
                "values (1, 5, 100, 202304, 5, 75)",
                "insert into KRHF_EMP_TFICHAHE (BDCODEMP, BDCODCOL, BDCODVER, BDREFFHE, BDVREFFHE, BDVVALFHE) values "
                "(1, 5, 100, 202304, 4, 40)"});
    }
};

TEST_F(PlanLancConsultasTest, CalculationAndConsultations) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, false);
    m->SelectCalc("BDCODEMP = 1", "BDCODCOL = 5", "04/01/2023", "04/30/2023");
    EXPECT_EQ(m->GetCommandText(),
              "select BDCODEMP, BDCODCOL, PLANC.BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, BDREFCONGLANC, "
              "BDZERAR,BDVALCONGLANC, PLANC.BDORIGEMLANC, BDCODTIPO, VER.BDCLAVER from KRHF_EMP_TPLANLANC PLANC join "
              "KRH_BASE_TVERBAS VER on (VER.BDCODVER = PLANC.BDCODVER) where BDCODEMP = 1 and BDCODCOL = 5 and "
              "BDDATALANC between '04/01/2023' and '04/30/2023' order by BDCODEMP, BDCODCOL, PLANC.BDCODVER, BDDATALANC");
    // The period includes both ends. Employee 5's entries of 5 and 20 April fall into it and the
    // one of 2 March does not.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDCLAVER").AsString(), "0.002.0.4.001");
    // Ordered by date within the pay item, the entry of 5 April with reference 3 comes first.
    EXPECT_EQ(m->GetREFLANC(), 3.0);

    // Each condition gets the alias of the main table, because the joined tables have columns of
    // the same name. Only the origins 7 and 8 are listed, the entry sheet and the time card.
    m->SelectConsultaPlanLanc("BDCODEMP = 1", "BDCODCOL = 5", 202304, 0);
    EXPECT_EQ(m->GetCommandText(),
              "select PLANC.BDCODEMP, EMP.BDNOMEMP, PLANC.BDCODCOL, COLCAD.BDNOMCOL, PLANC.BDCODVER, VERBA.BDDESCVER, "
              "VERREF.BDTIPOCODVER, PLANC.BDDATALANC, PLANC.BDREFLANC, PLANC.BDVALLANC, PLANC.BDREFCONGLANC, "
              "PLANC.BDVALCONGLANC, PLANC.BDORIGEMLANC, PLANC.BDCOMPLANC, PLANC.BDCODTIPO, TL.BDDESCRICAO from "
              "KRHF_EMP_TPLANLANC PLANC left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = PLANC.BDCODEMP) left "
              "outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = PLANC.BDCODEMP and COLCAD.BDCODCOL = "
              "PLANC.BDCODCOL) left outer join KRH_BASE_TVERBAS VERBA on (VERBA.BDCODVER = PLANC.BDCODVER) left outer "
              "join VW_KRH_BASE_TVERBAS_REF VERREF on (VERREF.BDCODVER = PLANC.BDCODVER) left outer join "
              "TIPOS_LANCAMENTOS_PADRAO TL on (TL.BDCODTIPO = PLANC.BDCODTIPO) where PLANC.BDCODEMP = 1 and "
              "PLANC.BDCODCOL = 5 and PLANC.BDCOMPLANC = 202304 and (PLANC.BDORIGEMLANC = 7 or PLANC.BDORIGEMLANC = 8) "
              "order by PLANC.BDCODEMP, PLANC.BDCODCOL, PLANC.BDDATALANC desc, PLANC.BDCODVER");
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->GetDATALANC().Val, EncodeDate(2023, 4, 20).Val) << "latest first";
    EXPECT_EQ(m->FN("BDNOMEMP").AsString(), "Empresa Um Ltda");
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Ana");
    EXPECT_EQ(m->FN("BDDESCRICAO").AsString(), "Cartão ponto");
    // A fifth argument turns the single competence into a range with both ends included. The March
    // entry of employee 5 is for pay item 101 and stays out.
    m->SelectConsultaPlanLanc("BDCODEMP = 1", "", 202303, 100, 202304);
    EXPECT_NE(m->GetCommandText().find("PLANC.BDCOMPLANC >= 202303 and PLANC.BDCOMPLANC <=202304 and PLANC.BDCODVER = "
                                       "100 and"),
              std::string::npos);
    EXPECT_EQ(m->RecordCount(), 4) << "the two of employee 5 and one each of employees 6 and 7";

    // The date narrows the result to one of the two April entries, the later one with reference
    // 4.5. The views with the current state take their month from this date, which the check of
    // the session's context below confirms.
    m->SelectProcessoPla("BDCODEMP = 1", "BDCODCOL = 5", "04/20/2023", 100);
    EXPECT_EQ(m->GetCommandText(),
              "select PLV.BDCODEMP, EMP.BDNOMEMP, PLV.BDCODCOL, COL.BDNOMCOL, COL.BDCONTRCOL, PLV.BDCODVER, "
              "VER.BDDESCVER, PLV.BDDATALANC, PLV.BDREFLANC, PLV.BDVALLANC, PLV.BDREFCONGLANC, PLV.BDVALCONGLANC, "
              "PLV.BDORIGEMLANC, PLV.BDCOMPLANC, PLV.BDCODTIPO, PLV.BDZERAR, EAUX.BDREFHOREMP, VAUX.BDTIPOREFVER from "
              "KRHF_EMP_TPLANLANC PLV left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = PLV.BDCODEMP) left "
              "outer join KRHF_BASE_TEMPCALC EAUX on (EAUX.BDCODEMP = PLV.BDCODEMP and EAUX.BDREFEMP = EMP.BDREFEMP) "
              "left outer join VW_COLABORADORES COL on (COL.BDCODEMP = PLV.BDCODEMP and COL.BDCODCOL = PLV.BDCODCOL) "
              "left outer join KRH_BASE_TVERBAS VER on (VER.BDCODVER = PLV.BDCODVER) left outer join "
              "VW_VERBAS_REF_ATUAL VAUX on (VAUX.BDCODVER = PLV.BDCODVER) where PLV.BDCODEMP = 1 and PLV.BDCODCOL = 5 "
              "and PLV.BDCODVER = 100 and PLV.BDDATALANC = '04/20/2023'");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDREFHOREMP").AsString(), "TRUE");
    EXPECT_EQ(m->FN("BDTIPOREFVER").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Ana");
    EXPECT_EQ(m->FN("BDCONTRCOL").AsInteger(), 0);
    EXPECT_EQ(m->GetREFLANC(), 4.5);
    // The month of the date text became the session's.
    m->CommandText("select rdb$get_context('USER_SESSION', 'W_ANOMES') M from rdb$database", 0);
    // The USER_SESSION context belongs to the connection, so the value set by the earlier query
    // can still be read by this separate statement.
    EXPECT_EQ(m->FN("M").AsString(), "202304");
    // The date is a value like the others: text after it raises instead of becoming part of the
    // statement.
    EXPECT_THROW(m->SelectProcessoPla("", "", "04/20/2023') --", 0), Exception);
}

TEST_F(PlanLancConsultasTest, ReportBySituationAndOrder) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, false);
    // The result tells whether the report has rows, so a caller can skip printing an empty one.
    // The fourth argument chooses the order, 1 by name and 0 by code. The month becomes its first
    // and last day for the procedure that picks the active employees.
    EXPECT_TRUE(m->GetSelectRelatorio("BDCODEMP = 1", "", 202304, 1, tcSomenteAtivos, "F", "C", "S", "T", ""));
    EXPECT_EQ(m->GetCommandText(),
              "select PLANC.BDCODEMP, PLANC.BDCODCOL, PLANC.BDCODVER, PLANC.BDDATALANC, PLANC.BDREFLANC, "
              "PLANC.BDVALLANC, PLANC.BDREFCONGLANC, PLANC.BDVALCONGLANC, PLANC.BDORIGEMLANC, PLANC.BDCOMPLANC, "
              "EMP.BDNOMEMP, COL.BDNOMCOL, VERB.BDDESCVER, EMPCALC.BDREFHOREMP from KRHF_EMP_TPLANLANC PLANC, "
              "VW_TEMPRESAS_REF EMP, KRH_EMP_TCOLCON_CAD COL, KRH_BASE_TVERBAS VERB, VW_KRHF_BASE_TEMPCALC EMPCALC, "
              "SP_SOMENTE_ATIVOS('04/01/2023', '04/30/2023') SA where SA.BDCODEMP = PLANC.BDCODEMP and SA.BDCODCOL = "
              "PLANC.BDCODCOL and EMP.BDCODEMP = PLANC.BDCODEMP and COL.BDCODEMP = PLANC.BDCODEMP and COL.BDCODCOL = "
              "PLANC.BDCODCOL and COL.BDREFCOL = (select max(X.BDREFCOL) from KRH_EMP_TCOLCON_CAD X where X.BDCODEMP "
              "= PLANC.BDCODEMP and X.BDCODCOL = PLANC.BDCODCOL and X.BDREFCOL <= 202304) and VERB.BDCODVER = "
              "PLANC.BDCODVER and EMPCALC.BDCODEMP = PLANC.BDCODEMP and PLANC.BDCODEMP = 1 and PLANC.BDCOMPLANC = "
              "202304 order by PLANC.BDCODEMP, COL.BDNOMCOL, PLANC.BDCODCOL, PLANC.BDCOMPLANC, PLANC.BDDATALANC, "
              "PLANC.BDCODVER");
    std::vector<std::string> nomes;
    for (m->First(); !m->Eof(); m->Next()) nomes.push_back(m->FN("BDNOMCOL").AsString());
    // Ana has two April entries and Carla one. Bruno has one too, but he left in March and is not
    // active in April.
    EXPECT_EQ(nomes, (std::vector<std::string>{"Ana", "Ana", "Carla"}));
    EXPECT_EQ(m->FN("BDREFHOREMP").AsString(), "TRUE");

    // All employees, every competence, by code, one pay item.
    EXPECT_TRUE(m->GetSelectRelatorio("BDCODEMP = 1", "BDCODCOL = 5", 0, 0, tcTodosFuncionarios, "", "", "", "",
                                      "BDCODVER = 101"));
    // With all employees no procedure for the situation is joined, so nobody is filtered out.
    EXPECT_EQ(m->GetCommandText().find("SP_"), std::string::npos);
    // Competence 0 covers every month; the one entry of employee 5 for pay item 101 is from March.
    EXPECT_EQ(m->RecordCount(), 1);
    // The terminated employee is no active one in April, but one of all employees.
    EXPECT_FALSE(m->GetSelectRelatorio("BDCODEMP = 1", "BDCODCOL = 6", 202304, 0, tcSomenteAtivos, "", "", "", "", ""));
    EXPECT_TRUE(m->GetSelectRelatorio("BDCODEMP = 1", "BDCODCOL = 6", 202304, 0, tcTodosFuncionarios, "", "", "", "",
                                      ""));
    // Every situation joins its procedure: March's only entry is of an employee admitted in
    // February, active all month.
    const bool esperado[] = {true, true, false, false, false, true, true, true, false};
    // The expected answers are indexed by the value of the enumeration. A new situation needs its
    // own entry in the list above, or the loop would read past its end.
    for (int i = 0; i < EnumCount<TSituacaoFuncionario>(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m->GetSelectRelatorio("BDCODEMP = 1", "", 202303, 0, TSituacaoFuncionario(i), "", "", "", "", ""),
                  esperado[i]);
    }
    // The statement is still that of the loop's last pass, so this check depends on
    // SP_AFASTADOS_MES_INTEIRO belonging to the last situation. March gives the days 03/01 to
    // 03/31.
    EXPECT_NE(m->GetCommandText().find(", SP_AFASTADOS_MES_INTEIRO('03/01/2023', '03/31/2023') AMI where "
                                       "AMI.BDCODEMP = PLANC.BDCODEMP and AMI.BDCODCOL = PLANC.BDCODCOL and"),
              std::string::npos);
}

TEST_F(PlanLancConsultasTest, AveragesOfThePayrollMonthsWithTheLatestEntry) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, false);
    m->Select_Medias("BDCODEMP = 1", "BDCODCOL = 5", "03/01/2023", "04/30/2023", {"0.002.0.4"});
    EXPECT_EQ(m->GetCommandText(),
              "select PL.BDCODEMP, PL.BDCODCOL, PL.BDCODVER, PL.BDREF BDCOMPLANC, PL.BDTIPO, PL.BDCC, PL.BDREF, "
              "coalesce(PL.BDVREF, 0.0) BDREFLANC, coalesce(PL.BDVREFAUX, 0.0) BDREFAUXLANC, coalesce(PL.BDVVAL, 0.0) "
              "BDVALLANC, PLA.BDDATALANC, PLA.BDREFCONGLANC, PLA.BDVALCONGLANC, PLA.BDREFLANC BDREFLANC_PLA, "
              "coalesce(PLA.BDORIGEMLANC, 9999) BDORIGEMLANC, VRR.BDCLAVER, VRR.BDDEDFORMREFVER, VRR.BDTIPOREFVER from "
              "SP_KRHF_MEDIAS('BDCODEMP = 1', 'BDCODCOL = 5', 202303, 202304) PL join VW_TVERBAS_REF VRR on "
              "(VRR.BDCODVER = PL.BDCODVER) left outer join KRHF_EMP_TPLANLANC PLA on (PLA.BDCODEMP = PL.BDCODEMP and "
              "PLA.BDCODCOL = PL.BDCODCOL and PLA.BDCODVER = PL.BDCODVER and PLA.BDCOMPLANC = PL.BDREF and "
              "PLA.BDDATALANC = (select max(X.BDDATALANC) from KRHF_EMP_TPLANLANC X where X.BDCODEMP = PL.BDCODEMP and "
              "X.BDCODCOL = PL.BDCODCOL and X.BDCODVER = PL.BDCODVER and X.BDCOMPLANC = PL.BDREF)) where PL.BDCODEMP = "
              "1 and PL.BDCODCOL = 5 and PL.BDREF between 202303 and 202304 and (VRR.BDCLAVER like '0.002.0.4%') order by "
              "PL.BDCODEMP, PL.BDCODCOL, PL.BDTIPO, PL.BDREF, PL.BDCODVER");
    // In order of month, then pay item; rows that differ only in BDCC come in either order.
    std::vector<std::string> linhas, ordem;
    for (m->First(); !m->Eof(); m->Next()) {
        EXPECT_EQ(m->FN("BDTIPO").AsInteger(), 1);
        // The sheet is outer joined. A payroll result without an entry has no date and gets the
        // origin 9999, and each row must show both signs or neither.
        EXPECT_EQ(m->GetDATALANC_IsNull(), m->GetORIGEMLANC() == 9999);
        ordem.push_back(IntToStr(m->GetCOMPLANC()) + " " + IntToStr(m->GetCODVER()));
        linhas.push_back(IntToStr(m->GetCODVER()) + " " + IntToStr(m->GetCOMPLANC()) + " cc" +
                         IntToStr(m->FN("BDCC").AsInteger()) + " ref " + FloatToStrDot(m->GetREFLANC()) + " val " +
                         FloatToStrDot(m->GetVALLANC()) + " aux " + FloatToStrDot(m->FN("BDREFAUXLANC").AsFloat()) +
                         " origem " + IntToStr(m->GetORIGEMLANC()) + " pla " +
                         FloatToStrDot(m->FN("BDREFLANC_PLA").AsFloat()));
    }
    // Taken in the order of the query, before the other list is sorted, so the order by month and
    // pay item is still tested.
    EXPECT_EQ(ordem, (std::vector<std::string>{"202303 100", "202304 100", "202304 100", "202304 101"}));
    // Rows that differ only in BDCC have no fixed order, so the contents are compared sorted.
    std::sort(linhas.begin(), linhas.end());
    // April's pay item 100 gives two rows, 20 and 300 from the payroll and 2 and 30 from the
    // service taker. Both show 4.5 from the entry of 20 April; the one of 5 April with reference 3
    // is passed over, which keeps two entries in a month from doubling the results.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "100 202303 cc0 ref 10 val 150 aux 0 origem 9999 pla 0",   // no entry in March
                          "100 202304 cc0 ref 20 val 300 aux 1 origem 8 pla 4.5",    // the later April entry
                          "100 202304 cc1 ref 2 val 30 aux 0 origem 8 pla 4.5",      // split by service taker
                          "101 202304 cc0 ref 1 val 50 aux 0 origem 9999 pla 0",
                      }));
    // Prefixes narrow the pay items; without conditions and dates every company, employee and month.
    m->Select_Medias("BDCODEMP = 1", "BDCODCOL = 5", "03/01/2023", "04/30/2023", {"0.002.0.4.002", "9"});
    // The prefixes are alternatives: the first matches pay item 101, the second nothing, which
    // leaves the April result of 101.
    EXPECT_EQ(m->RecordCount(), 1);
    m->Select_Medias("", "", "", "", {});
    // Empty conditions and dates reach the procedure as null, which it takes as no restriction.
    EXPECT_NE(m->GetCommandText().find("SP_KRHF_MEDIAS(null, null, null, null)"), std::string::npos);
    // The four rows of employee 5 and the April result of employee 7.
    EXPECT_EQ(m->RecordCount(), 5);
    EXPECT_EQ(m->FN("BDTIPOREFVER").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDDEDFORMREFVER").AsString(), "TRUE");
}

TEST_F(PlanLancConsultasTest, AveragesFromTheSheetAndTheConvocations) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, false);
    // Joins two sources. Sheet entries count by their competence between the two months, while a
    // convocation counts only when the last date of the period falls within its service.
    m->Select_Medias2("BDCODEMP = 1", "BDCODCOL = 5", "03/01/2023", "04/30/2023");
    EXPECT_EQ(m->GetCommandText(),
              "select PL.BDCODEMP, PL.BDCODCOL, PL.BDCODVER, PL.BDDATALANC, PL.BDREFLANC, PL.BDVALLANC, "
              "PL.BDREFCONGLANC, PL.BDVALCONGLANC, PL.BDORIGEMLANC, PL.BDCOMPLANC, PL.BDCODTIPO, PL.BDZERAR from "
              "KRHF_EMP_TPLANLANC PL where PL.BDCODEMP = 1 and PL.BDCODCOL = 5 and PL.BDCOMPLANC between 202303 and "
              "202304 union all select P.BDCODEMP, P.BDCODCOL, P.BDCODVER, T.BDDATAINISERVTI BDDATALANC, "
              "P.BDREFERENCIA BDREFLANC, P.BDVALOR BDVALLANC, P.BDIGNFORREF BDREFCONGLANC, P.BDIGNFORVAL BDVALCONGLANC, "
              "0 BDORIGEMLANC, extract(year from T.BDDATAINISERVTI) * 100 + extract(month from T.BDDATAINISERVTI) "
              "BDCOMPLANC, 0 BDCODTIPO, 'FALSE' BDZERAR from KRH_BASE_TPLA_TCONTRATO P join KRH_EMP_TINTERMITENTE T on "
              "(T.BDCODEMP = P.BDCODEMP and T.BDCODCOL = P.BDCODCOL and T.BDCODCONTTI = P.BDCODCONTTI) where "
              "P.BDCODEMP = 1 and P.BDCODCOL = 5 and T.BDDATAINISERVTI <= '04/30/2023' and T.BDDATAFIMSERVTI >= "
              "'04/30/2023'");
    // Three sheet entries, one of March and two of April, and the convocation that runs until 30
    // April.
    ASSERT_EQ(m->RecordCount(), 4);
    m->Last();
    // Origin 0 marks a row that comes from a convocation, since the sheet's own entries have 7 or
    // 8 here.
    EXPECT_EQ(m->GetORIGEMLANC(), 0);
    // Worked out from the start of the service, 2023-04-01, as 2023 * 100 + 4.
    EXPECT_EQ(m->GetCOMPLANC(), 202304);
    EXPECT_DOUBLE_EQ(m->GetVALLANC(), 99.9);
    EXPECT_EQ(m->GetREFCONGLANC(), "TRUE");
    EXPECT_EQ(m->GetZERAR(), "FALSE");
    // A convocation that ended before the last date does not count.
    m->Select_Medias2("BDCODEMP = 1", "BDCODCOL = 5", "03/01/2023", "05/31/2023");
    // The service ends on 30 April, before 31 May, so only the three sheet entries remain.
    EXPECT_EQ(m->RecordCount(), 3);
}

TEST_F(PlanLancConsultasTest, AveragesOfATerminationMonth) {
    TComponent owner;
    auto* m = TPlanLancMGR::CreateMgr(&owner, false);
    // With neither a termination month nor a 13th-salary month there is nothing to look up. The
    // result is empty but open, with all its columns, so a caller can read it as usual.
    m->Select_MediasRescisao("BDCODEMP = 1", "BDCODCOL = 5", "", "", 0, 0);
    EXPECT_TRUE(m->IsEmpty());
    std::vector<std::string> colunas;
    for (int i = 0; i < m->GetInstanceFactory()->FieldCount(); ++i)
        colunas.push_back(m->GetInstanceFactory()->Fields(i).FieldName());
    const std::vector<std::string> layout{"BDCODEMP",  "BDCODCOL",  "BDCODVER",   "BDDATALANC",
                                          "BDREFLANC", "BDVALLANC", "BDCOMPLANC", "BDREFRESCISAO"};
    EXPECT_EQ(colunas, layout);

    // Writes each row as pay item, "d" or "-" for with or without a date, value, competence and
    // reference month. Only sheet and convocation rows have a date, so the mark tells them from
    // prepared and card values. Sorted, because the order of the sources is not part of the rule.
    auto linhas = [&] {
        std::vector<std::string> r;
        for (m->First(); !m->Eof(); m->Next())
            r.push_back(IntToStr(m->GetCODVER()) + (m->GetDATALANC_IsNull() ? " - " : " d ") +
                        FloatToStrDot(m->GetVALLANC()) + " " + IntToStr(m->GetCOMPLANC()) + " " +
                        IntToStr(m->FN("BDREFRESCISAO").AsInteger()));
        std::sort(r.begin(), r.end());
        return r;
    };
    // April: the sheet's two entries of the card's pay item (101 is on the card of others only),
    // the prepared value and, with no payroll of April yet, the overtime card.
    m->Select_MediasRescisao("BDCODEMP = 1", "BDCODCOL = 5", "01/01/2023", "04/30/2023", 202304, 202312);
    // The 40 is the overtime card, the 75 the prepared value, and the two dated rows the sheet
    // entries of 5 and 20 April, whose amounts are 0 because they hold only references. With a
    // termination month given, the 13th-salary month 202312 changes nothing.
    EXPECT_EQ(linhas(), (std::vector<std::string>{"100 - 40 202304 202304", "100 - 75 202304 202304",
                                                  "100 d 0 202304 202304", "100 d 0 202304 202304"}));
    colunas.clear();
    for (int i = 0; i < m->GetInstanceFactory()->FieldCount(); ++i)
        colunas.push_back(m->GetInstanceFactory()->Fields(i).FieldName());
    // The filled result has the same columns in the same order as the empty one.
    EXPECT_EQ(colunas, layout);

    // Marked for the normal-hours card, 101 joins from the sheet's March entry and the convocation
    // (by the 13th-salary month when there is no termination month).
    Script({"update KRH_BASE_TVERBAS_REF set BDGRAVAFICHAHNVER = 'TRUE' where BDCODVER = 101"});
    m->Select_MediasRescisao("BDCODEMP = 1", "BDCODCOL = 5", "", "", 0, 202303);
    // March alone: the entry of 2 March with its 80. The convocation starts in April and does not
    // count for this month.
    EXPECT_EQ(linhas(), (std::vector<std::string>{"101 d 80 202303 202303"}));
    m->Select_MediasRescisao("BDCODEMP = 1", "BDCODCOL = 5", "", "", 202304, 0);
    // The four rows of April from before, and the convocation of pay item 101.
    EXPECT_EQ(linhas().size(), 5u);
    // Put back at once, since the expectations below are again without pay item 101.
    Script({"update KRH_BASE_TVERBAS_REF set BDGRAVAFICHAHNVER = 'FALSE' where BDCODVER = 101"});

    // A payroll of April (any of the four) drops the overtime card.
    for (const std::string folha :
         {"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 5, 202304)",
          "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 5, 202304, 1)"}) {
        // Names the payroll in a failure message, as both passes share the same expectation.
        SCOPED_TRACE(folha);
        ScriptDuasFormas({folha});
        m->Select_MediasRescisao("BDCODEMP = 1", "BDCODCOL = 5", "01/01/2023", "04/30/2023", 202304, 0);
        // Only the card's 40 has gone; the prepared 75 and the sheet entries stay.
        EXPECT_EQ(linhas(), (std::vector<std::string>{"100 - 75 202304 202304", "100 d 0 202304 202304",
                                                      "100 d 0 202304 202304"}));
        // Both tables are emptied in each pass, so the next one tests its own payroll alone and
        // the card is dropped for the right reason.
        Script({"delete from KRHF_EMP_TFOLHANORMAL", "delete from KRHF_EMP_TFOLHATOMINT"});
    }
    // A period that leaves out the month keeps nothing.
    m->Select_MediasRescisao("BDCODEMP = 1", "BDCODCOL = 5", "01/01/2023", "03/31/2023", 202304, 0);
    EXPECT_TRUE(m->IsEmpty());
}
