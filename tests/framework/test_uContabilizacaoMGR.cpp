// The accounting batch: balance of the current batch, kept and dropped batches, the inserts of
// the kept ones under one key each (run on the schema in one script with their attached
// statements), the refusal of a kept batch that does not balance, and the in-memory dataset.
#include <gtest/gtest.h>

#include <memory>

#include "framework/uClientDataSetMem.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {
// Builds an entry with company 1, plan 3, 7 March 2024 and history 10 fixed, because the insert
// text checked further down contains exactly these values. An account of 0 leaves that side unused
// and comes out as null in the insert.
TLinhaContabilizacao ContabLinha(int prDebito, int prCredito, double prValor, const char* prCompl = "") {
    TLinhaContabilizacao l;
    l.CodEmp = 1;
    l.Plano = 3;
    l.Data = EncodeDate(2024, 3, 7);
    l.Historico = 10;
    l.Debito = prDebito;
    l.Credito = prCredito;
    l.Valor = Currency(prValor);
    l.Complemento = prCompl;
    return l;
}
}  // namespace

class ContabilizacaoTest : public DbTest {};

TEST_F(ContabilizacaoTest, BalanceOfTheCurrentBatch) {
    // The line with both accounts would add 5.00 to debit and to credit, so its totals agree and a
    // check of totals alone would accept it; the expected false shows that lines are judged too.
    // In the first case 60.05 + 40.05 has to meet 100.10 to the cent.
    struct Caso {
        const char* Nome;
        std::vector<TLinhaContabilizacao> Linhas;
        bool Ok;
    } casos[] = {
        {"equal totals", {ContabLinha(11, 0, 100.10), ContabLinha(0, 21, 60.05), ContabLinha(0, 22, 40.05)}, true},
        {"one cent apart", {ContabLinha(11, 0, 100.10), ContabLinha(0, 21, 100.09)}, false},
        {"a line without account", {ContabLinha(11, 0, 5.0), ContabLinha(0, 0, 5.0)}, false},
        {"a line with both accounts", {ContabLinha(11, 12, 5.0)}, false},
        {"empty", {}, true},
    };
    TContabilizacaoMGR lote(nullptr, 200);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The cases share one manager, so each must start from an empty batch. Without this the
        // 100.10 against 100.09 of the second case would stay in the totals and the empty case
        // could not balance.
        lote.CriaLoteVerificacao();
        for (const auto& l : c.Linhas) lote.AddLancamento(l);
        EXPECT_EQ(lote.Debito_Credito_Lote_OK(false), c.Ok);
    }
    lote.ClearContabilizacaoLote();
    EXPECT_EQ(lote.LinhasLote(), 0);
    EXPECT_EQ(lote.FValor_Debito_Lote(), Currency(0));
}

TEST_F(ContabilizacaoTest, KeptBatchesAreWrittenUnderOneKeyEachWithTheirStatements) {
    // Plan 3 has to exist before the script runs, since the attached statements update its
    // description. The entry table is emptied because the test counts its rows and keys.
    test::Script({"delete from KSUC_EMPRESAS_TLAN", "delete from TPLANO_CONF_ONLINE",
                  "insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE, BDDESCRICAO) values (3, 'Plano')"});
    TContabilizacaoMGR lote(nullptr, 200);
    lote.CriaLoteVerificacao();
    // The apostrophe in the text must be doubled in the insert, and 1234.5 must be written with
    // four decimals, as 1234.5000.
    lote.AddLancamento(ContabLinha(11, 0, 1234.5, "Folha 03/2024 d'Ávila"));
    lote.AddLancamento(ContabLinha(0, 21, 1234.5));
    // The statement belongs to the batch being filled, so it comes out right after that batch's
    // two inserts, at index 2 of the list.
    lote.AddScript_Adicional("update TPLANO_CONF_ONLINE set BDDESCRICAO = 'Lote 1' where BDCODPLANOONLINE = 3");
    ASSERT_TRUE(lote.Debito_Credito_Lote_OK());
    // Keeping the batch also leaves an empty one in its place: the next entries are added without
    // CriaLoteVerificacao, and the sum checked below still covers just these two lines.
    lote.ContabilizaLoteVerificacao();
    // An unbalanced batch that is dropped never reaches the list.
    lote.AddLancamento(ContabLinha(11, 0, 1.0));
    // This empties the current batch and leaves the kept one alone, which is why three batches are
    // counted at the end.
    lote.ClearContabilizacaoLote();
    lote.AddLancamento(ContabLinha(12, 0, 0.01));
    lote.AddLancamento(ContabLinha(0, 22, 0.01));
    lote.ContabilizaLoteVerificacao();
    // A kept batch without lines writes only its statements.
    lote.CriaLoteVerificacao();
    // It appends to the description instead of setting it, so the final text "Lote 1 rural" proves
    // that this statement ran after the one of the first batch.
    lote.AddScript_AdicionalRural("update TPLANO_CONF_ONLINE set BDDESCRICAO = BDDESCRICAO || ' rural'");
    lote.ContabilizaLoteVerificacao();
    ASSERT_EQ(lote.LotesGuardados(), 3);

    const std::vector<std::string> l = lote.GetListaInsertContabilizacao();
    // Six entries: two inserts and a statement for the first batch, two inserts for the second,
    // one statement for the third.
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].rfind("insert into KSUC_EMPRESAS_TLAN (BDCODEMP,BDCHAVE,BDSEQ,BDDATA,BDCODPLAPADRAO,BDCODHIST,"
              "BDCODTPHI,BDDEBITO,BDCREDITO,BDVALOR,BDCOMPL,BDTRANSACAO) values (1, ", 0), 0u) << l[0];
    // The search starts after the key, whose value is not known beforehand. It covers line number
    // 1, the date with the month first, debit 11 and the unused credit as null.
    EXPECT_NE(l[0].find(", 1, '03/07/2024', 3, 10, 0, 11, null, 1234.5000, 'Folha 03/2024 d''Ávila', '')"),
              std::string::npos)
        << l[0];
    EXPECT_EQ(l[2], "update TPLANO_CONF_ONLINE set BDDESCRICAO = 'Lote 1' where BDCODPLANOONLINE = 3");
    EXPECT_EQ(l[5], "update TPLANO_CONF_ONLINE set BDDESCRICAO = BDDESCRICAO || ' rural'");
    // An empty result is taken as success. The selects below depend on the script having gone
    // through, hence the assertion that stops the test.
    ASSERT_EQ(TDAOFactory::Executa_Script(l), "");

    TSQLMGRDoPool q;
    q->CommandText("select BDCHAVE, count(*) N, sum(BDVALOR) V from KSUC_EMPRESAS_TLAN group by BDCHAVE order by 1", 0);
    ASSERT_EQ(q->RecordCount(), 2);
    const int wChave1 = q->FN("BDCHAVE").AsInteger();
    EXPECT_EQ(q->FN("N").AsInteger(), 2);
    // The sum takes the debit line and the credit line together: 1234.50 + 1234.50 = 2469.
    EXPECT_EQ(q->FN("V").AsCurrency(), Currency(2469));
    q->Next();
    // The keys follow each other directly, so the batch dropped between the two kept ones used up
    // none.
    EXPECT_EQ(q->FN("BDCHAVE").AsInteger(), wChave1 + 1);
    q->CommandText("select count(*) N from KSUC_EMPRESAS_TLAN where BDDEBITO is null", 0);
    // Each of the two written batches has one credit line, and its debit is stored as null rather
    // than 0.
    EXPECT_EQ(q->FN("N").AsInteger(), 2);
    q->CommandText("select BDDESCRICAO from TPLANO_CONF_ONLINE", 0);
    EXPECT_EQ(q->FN("BDDESCRICAO").AsString(), "Lote 1 rural");

    // The next list takes new keys.
    lote.ClearContabilizacao();
    EXPECT_EQ(lote.LotesGuardados(), 0);
    lote.AddLancamento(ContabLinha(11, 0, 2.0));
    lote.AddLancamento(ContabLinha(0, 21, 2.0));
    lote.ContabilizaLoteVerificacao();
    const std::vector<std::string> l2 = lote.GetListaInsertContabilizacao();
    // The two batches with lines hold wChave1 and wChave1 + 1, so the next key is wChave1 + 2: the
    // kept batch that had only a statement took no key.
    EXPECT_NE(l2[0].find("values (1, " + std::to_string(wChave1 + 2) + ", 1, "), std::string::npos) << l2[0];
}

TEST_F(ContabilizacaoTest, AKeptBatchThatDoesNotBalanceIsRefused) {
    TContabilizacaoMGR lote(nullptr, 200);
    lote.AddLancamento(ContabLinha(11, 0, 10.0));
    lote.AddLancamento(ContabLinha(0, 21, 10.0));
    lote.ContabilizaLoteVerificacao();
    lote.AddLancamento(ContabLinha(11, 0, 10.0));
    lote.AddLancamento(ContabLinha(0, 21, 9.99));
    // Keeping a batch does not check it: 10.00 against 9.99 is accepted here and refused when the
    // list is built. The balanced batch kept before it does not save the list, as the call throws
    // instead of returning part of it.
    lote.ContabilizaLoteVerificacao();
    EXPECT_THROW(lote.GetListaInsertContabilizacao(), EContabilizacao);
    lote.ClearContabilizacao();
    // Once the kept batches are cleared the same call returns an empty list, so a refusal does not
    // block the manager for later use.
    EXPECT_TRUE(lote.GetListaInsertContabilizacao().empty());
}

TEST_F(ContabilizacaoTest, AManagersBatchIsItsOwn) {
    std::unique_ptr<TSQLMGR> m(TSQLMGR::CreateMgr(nullptr));
    EXPECT_EQ(m->GetContabilizacao(), nullptr);
    // The manager has no batch until this call and is the owner of the one it creates, so the test
    // does not delete l.
    TContabilizacaoMGR* l = m->Criar_Contabilizacao(200);
    EXPECT_EQ(l->Tipo(), 200);
    EXPECT_EQ(l->Owner(), m.get());
    EXPECT_EQ(m->GetContabilizacao(), l);
}

TEST(ClientDataSetMemTest, FieldsDefinedAtRunTimeKeepTheirLayoutWhenEmptied) {
    TClientDataSetMem d;
    d.AddFieldDef("BDCODEMP", ftInteger);
    d.AddFieldDef("BDVALOR", ftCurrency);
    d.AddFieldDef("BDNOME", ftString, 30);
    d.CreateDataSet();
    // The rows go in as 3, 2, 1, which puts company 2 in the middle; Locate has to move away from
    // the row posted last to find it and its value 20. The lower-case name below shows that field
    // names are matched without regard to case.
    for (int i = 3; i >= 1; --i) {
        d.Append();
        d.FieldByName("BDCODEMP").SetAsInteger(i);
        d.FieldByName("bdvalor").SetAsCurrency(Currency(i * 10));
        d.Post();
    }
    EXPECT_TRUE(d.Locate("BDCODEMP", {Variant(2)}));
    EXPECT_EQ(d.FieldByName("BDVALOR").AsCurrency(), Currency(20));
    // Limpa drops the rows but keeps the three field definitions, so the dataset can be filled
    // again without being defined anew.
    d.Limpa();
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(d.FieldCount(), 3);
}
