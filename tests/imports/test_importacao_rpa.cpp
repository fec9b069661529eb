// The RPA worker import on a real database: 40, 41 and 42 fields, each required field refusing
// its line with no row anywhere, the length warning, the city and state rules, the duplicate-CPF
// question and its answers, and a failure in the ninth table leaving none of the thirteen rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uTerceiroMGR.h"
#include "imports/uImportacaoCadTercRPACSVMgr.h"
#include "support/ArquivoTemporario.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Checks the RPA import by changing single fields of one valid worker line and comparing the exact
// messages, dialogs and stored rows. CamposRPA supplies the 42 fields with the wanted changes,
// LinhaRPA joins them, and Importa writes the file and runs a new manager on it. Tests that look
// for rows read the next worker code before the import, since the rows will be stored under it,
// then pass it to Linhas or to a query through V. The dialog log and the automatic answer are
// global, so SetUp resets both before each test.
std::vector<std::string> CamposRPA(const std::map<int, std::string>& prMuda = {}) {
    // A complete line that the import accepts. Several values are deliberately not in their stored
    // form, such as the lower-case "sc" and the CBO with a dash, so that conversion is exercised
    // too.
    std::vector<std::string> c = {"12345678901", "Ana Autônoma", "89010-000", "Rua", "das Flores", "100", "ap 1", "Centro",
                                  "4202404", "SC", "47", "3333-4444", "47", "99999-8888", "ana@exemplo.com",
                                  "10/05/1980", "4202404", "SC", "Maria", "7", "F", "1", "1234567", "SSP", "01/02/2000",
                                  "sc", "R123", "", "", "", "CRC1", "12345", "001", "1", "02/03/2001", "SC",
                                  "12345678901", "2521-05", "13", "701", "11,00", "0"};
    // Keys are field numbers from 1 to 42, as in the layout: {38, "0"} changes c[37]. A key
    // outside that range would write outside the vector.
    for (const auto& [n, v] : prMuda) c[size_t(n - 1)] = v;
    return c;
}

std::string LinhaRPA(const std::vector<std::string>& c) {
    std::string s;
    // Separators go only between fields, so 42 fields give 41 of them and an empty last field
    // leaves the line ending in ';'. Values are not quoted, so a ';' inside one would shift the
    // fields after it.
    for (size_t i = 0; i < c.size(); ++i) s += (i ? ";" : "") + c[i];
    return s;
}

class RPATest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Two workers share one CPF so that the duplicate question has to report 2. The trigger
        // makes a real database failure available on demand: category 99 passes the reader's own
        // checks and stops only at the insert.
        Script({"insert into TUF (BDCODUF, BDSIGLAUF) values (24, 'SC')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (100, 'Blumenau', 24, 4202404)",
                "insert into KRH_BASE_TCBO (BDCODCBO) values (252105)",
                "insert into TPAIS (BDCODPAIS, BDDESCPAIS) values (105, 'Brasil')",
                "insert into TCEP (BDCEP, BDCODCID) values ('89010000', 100)",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (1, '111.222.333-44')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (2, '111.222.333-44')",
                // the ninth table refuses SEFIP category 99
                "create trigger TRG_TESTE_RPA_FALHA for KRHF_BASE_TTERC_FGTSGPS before insert as begin if "
                "(new.BDCATEGORIATER = 99) then exception E_KRH_FILTRO_RECUSADO; end"});
    }
    void SetUp() override {
        LimpaDialogosRegistrados();
        SetDialogTestMode(true, mrYes);
    }

    // Builds a new manager on each call, so messages and counts belong to these lines alone. The
    // returned manager still points to FArq, which the fixture keeps alive.
    std::unique_ptr<TImportacaoCadTercRPACSVMgr> Importa(const std::vector<std::string>& prLinhas) {
        const std::string p = ArquivoTemporario("ondrel_rpa.txt");
        {
            // The inner block closes and flushes the stream before Execute opens the file.
            std::ofstream f(p, std::ios::binary);
            for (const auto& l : prLinhas) f << l << "\r\n";
        }
        FArq.SetText(p);
        std::unique_ptr<TImportacaoCadTercRPACSVMgr> m(TImportacaoCadTercRPACSVMgr::CreateMgr(nullptr));
        m->FArquivo = &FArq;
        m->Execute();
        return m;
    }
    // Errors and warnings together, in the order they were added, so comparing the whole list also
    // proves that nothing extra was reported.
    static std::vector<std::string> Mensagens(const TImportacaoCadTercRPACSVMgr& m) {
        std::vector<std::string> r;
        for (int i = 0; i < m.FInconsist.Count(); ++i) r.push_back(m.FInconsist.Item(i).Mensagem);
        return r;
    }
    // Rows of the code in each of the thirteen tables.
    static std::vector<int> Linhas(int prCod) {
        std::vector<int> r;
        // One count per table, in the order of Tabelas(). Comparing with a vector of 13 ones or
        // zeros checks the number of tables along with their rows.
        for (const std::string& t : TImportacaoCadTercRPACSVMgr::Tabelas())
            r.push_back(TSQLMGRDoPool()
                            ->Connection()
                            .QueryValue("select count(*) from " + t + " where BDCODTER = " + IntToStr(prCod))
                            .AsInteger());
        return r;
    }
    static Variant V(const std::string& s) { return TSQLMGRDoPool()->Connection().QueryValue(s); }
    TEdit FArq;
};

}  // namespace

TEST_F(RPATest, FortyTwoFieldsMakeAWorkerInThirteenTables) {
    // Read before the import: the call gives the next free code, and the test relies on the import
    // taking that same one.
    const int cod = TTERCEIROMGR::GetCodigoTerceiro();
    // Overlong name and untidy sex in one line: the 150 letters are cut to 100 for the name and 20
    // for the nickname, and "m " is still understood and stored as 1.
    auto m = Importa({LinhaRPA(CamposRPA({{2, std::string(150, 'N')}, {21, "m "}}))});
    EXPECT_EQ(Mensagens(*m), std::vector<std::string>{}) << "no warning for a name cut";
    EXPECT_EQ(m->GetImportados(), 1);
    EXPECT_EQ(Linhas(cod), std::vector<int>(13, 1));
    // The file has 12345678901; the punctuation is added on storing. The PIS below has the same
    // digits but its own pattern, 123.45678.90-1.
    EXPECT_EQ(V("select BDCGCTER from TTERCEIRO where BDCODTER = " + IntToStr(cod)).AsString(), "123.456.789-01");
    EXPECT_EQ(V("select BDCODTIPO from TTERCEIRO where BDCODTER = " + IntToStr(cod)).AsInteger(), 251);
    EXPECT_EQ(V("select char_length(BDNOMETER) from TTERCEIRO_REF where BDCODTER = " + IntToStr(cod)).AsInteger(), 100);
    EXPECT_EQ(V("select BDAPELIDOTER from TTERCEIRO_REF where BDCODTER = " + IntToStr(cod)).AsString(), std::string(20, 'N'));
    // The file gives the IBGE code 4202404, and the import stores the internal city code 100 found
    // through it.
    EXPECT_EQ(V("select BDCODCID from TTERCEIRO_REF where BDCODTER = " + IntToStr(cod)).AsInteger(), 100);
    EXPECT_EQ(V("select BDCODPAISRES from TTERCEIRO_REF where BDCODTER = " + IntToStr(cod)).AsInteger(), 105);
    EXPECT_EQ(V("select BDCODUFRG from KRH_BASE_TTERC_DOCREF where BDCODTER = " + IntToStr(cod)).AsInteger(), 24);
    EXPECT_EQ(V("select BDPISTER from KRH_BASE_TTERC_DOCREF where BDCODTER = " + IntToStr(cod)).AsString(), "123.45678.90-1");
    // "2521-05" loses its dash and must then exist in KRH_BASE_TCBO, which the set-up provides.
    EXPECT_EQ(V("select BDCODCBO from KRH_BASE_TTERC_VINC where BDCODTER = " + IntToStr(cod)).AsInteger(), 252105);
    EXPECT_EQ(V("select BDSEXOTER from KRH_BASE_TTERC_FISREF where BDCODTER = " + IntToStr(cod)).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(V("select BDPERTRANSPINSSTER from KRHF_BASE_TTERC_FGTSGPS where BDCODTER = " + IntToStr(cod)).AsDouble(), 11);
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Importação realizada com sucesso!");
}

TEST_F(RPATest, FieldCountsAndRequiredFields) {
    // 40 fields, and an empty line
    auto c40 = CamposRPA();
    c40.resize(40);
    auto m = Importa({LinhaRPA(c40), ""});
    // An empty line is not skipped: it counts as zero fields and keeps its number, 2.
    EXPECT_EQ(Mensagens(*m),
              (std::vector<std::string>{
                  "Linha 1: Registro não importado, por favor verifique a quantidade de informações, esperado 42, encontrado 40.",
                  "Linha 2: Registro não importado, por favor verifique a quantidade de informações, esperado 42, encontrado 0."}));
    EXPECT_EQ(DialogosRegistrados().back().Texto,
              "Importação Finalizada!\rRegistros não importados, por favor verifique o arquivo.");
    // 41 fields (the 42nd written empty with its separator): imported with the IR warning
    auto c41 = CamposRPA({{1, "98765432100"}});
    // The trailing separator makes this line pass the count of 42, so an empty IR field costs a
    // warning and not the worker.
    c41.back() = "";
    const int cod = TTERCEIROMGR::GetCodigoTerceiro();
    m = Importa({LinhaRPA(c41)});
    EXPECT_EQ(Mensagens(*m), std::vector<std::string>{"Linha 1: % de contribuição IR inválido, deve estar no formato 123,45"});
    EXPECT_EQ(Linhas(cod), std::vector<int>(13, 1));
    EXPECT_EQ(DialogosRegistrados().back().Texto,
              "Importação Finalizada!\rInconsistências foram encontradas, por favor verifique o arquivo.");

    struct Caso {
        std::map<int, std::string> Muda;
        std::string Erro;
    };
    // Each case breaks one field of an otherwise valid line. Close pairs must give different
    // messages: an empty date is missing while 31/02/2020 is invalid, and CBO "0" counts as
    // missing while 999999 is unknown. A CPF of one blank counts as missing.
    const std::vector<Caso> casos = {
        {{{1, " "}}, "Registro não importado, CPF obrigatório."},
        {{{2, ""}}, "Registro não importado, nome obrigatório."},
        {{{16, ""}}, "Registro não importado, data de nascimento obrigatória."},
        {{{16, "31/02/2020"}}, "Registro não importado, data de nascimento inválida, deve estar no formato DD/MM/AAAA."},
        {{{38, "0"}}, "Registro não importado, Código de CBO obrigatório."},
        {{{38, "999999"}}, "Registro não importado, Código de CBO inválido."},
        {{{39, ""}}, "Registro não importado, Categoria Sefip obrigatória."},
        {{{40, ""}}, "Registro não importado, Categoria eSocial obrigatória."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Erro);
        // Read again for each case, because the check needs the code this line would have
        // received.
        const int proximo = TTERCEIROMGR::GetCodigoTerceiro();
        m = Importa({LinhaRPA(CamposRPA(c.Muda))});
        // A refused line gives two messages in this order, the exact reason and then the general
        // refusal.
        EXPECT_EQ(Mensagens(*m), (std::vector<std::string>{"Linha 1: " + c.Erro,
                                                            "Linha 1: Registro não importado, por favor verifique o arquivo."}));
        EXPECT_EQ(Linhas(proximo), std::vector<int>(13, 0));
    }
}

TEST_F(RPATest, WarningsOfLengthCityStateDatesAndCategories) {
    const int cod = TTERCEIROMGR::GetCodigoTerceiro();
    // Ten fields changed, six messages. The new CPF is valid, and the blank CTPS state and the two
    // non-numeric categories pass in silence. None of them refuses the line, unlike an empty
    // category, which does.
    auto m = Importa({LinhaRPA(CamposRPA({{1, "22233344455"},
                                          {5, std::string(61, 'E')},
                                          {9, "9999999"},
                                          {17, "abc"},
                                          {25, "31/02/2000"},
                                          {26, "XX"},
                                          {36, ""},
                                          {39, "abc"},
                                          {40, "abc"},
                                          {41, "-1"}}))});
    EXPECT_EQ(Mensagens(*m),
              (std::vector<std::string>{
                  "Linha 1: Verificar a informação do campo Endereço quantidade max de caracteres 60, quantidade de "
                  "caracteres atual 61.",
                  "Linha 1: Verificar código da cidade, deve ser informado o código IBGE.",
                  "Linha 1: Verificar código da cidade de nascimento, deve ser informado o código IBGE.",
                  "Linha 1: Data de emissão do RG inválida, deve estar no formato DD/MM/AAAA.",
                  "Linha 1: Verificar a UF de emissão do RG, sigla não encontrada: XX.",
                  "Linha 1: % de contribuição INSS inválido, deve estar no formato 123,45"}));
    const std::string w = " where BDCODTER = " + IntToStr(cod);
    // The address of 61 characters is left out entirely, not cut to 60 as an overlong name would
    // be cut to its limit.
    EXPECT_EQ(V("select BDENDTER from TTERCEIRO_REF" + w).AsString(), "");
    EXPECT_TRUE(V("select BDCODCID from TTERCEIRO_REF" + w).IsNullOrEmpty());
    EXPECT_TRUE(V("select BDCODUFRG from KRH_BASE_TTERC_DOCREF" + w).IsNullOrEmpty()) << "an unknown state writes nothing";
    EXPECT_TRUE(V("select BDCODUFCTPS from KRH_BASE_TTERC_DOCREF" + w).IsNullOrEmpty()) << "nor a blank one";
    EXPECT_TRUE(V("select BDDATAEMIRGTER from KRH_BASE_TTERC_DOCREF" + w).IsNullOrEmpty());
    // "abc" is replaced by 13 here and by 701 for eSocial, with no message.
    EXPECT_EQ(V("select BDCATEGORIATER from KRHF_BASE_TTERC_FGTSGPS" + w).AsInteger(), 13);
    EXPECT_EQ(V("select BDCATEGORIAESOCIAL from KRHF_BASE_TTERC_FGTSGPS" + w).AsInteger(), 701);
    EXPECT_EQ(V("select BDSEXOTER from KRH_BASE_TTERC_FISREF" + w).AsInteger(), 0);
}

TEST_F(RPATest, DuplicateCPFQuestionAndItsAnswers) {
    struct Caso {
        int Resposta;
        bool Importa;
    };
    // Yes comes last because it stores a third worker with this CPF; run earlier, it would make
    // the next question say 3 instead of 2.
    for (const Caso& c : std::vector<Caso>{{mrNo, false}, {mrCancel, false}, {mrYes, true}}) {
        SCOPED_TRACE(c.Resposta);
        SetDialogTestMode(true, c.Resposta);
        LimpaDialogosRegistrados();
        const int cod = TTERCEIROMGR::GetCodigoTerceiro();
        auto m = Importa({LinhaRPA(CamposRPA({{1, "111.222.333-44"}, {2, "Beto"}}))});
        // The question and the closing message. The assertion stops the test here, before an entry
        // that does not exist is read.
        ASSERT_GE(DialogosRegistrados().size(), 2u);
        const TDialogRequest& d = DialogosRegistrados()[0];
        EXPECT_EQ(d.Texto, "Este CPF já está cadastrado para 2 autônomo(s): \r\r - CPF 111.222.333-44 - Beto\r\rO que fazer?");
        EXPECT_EQ(d.Legendas, (std::vector<std::string>{"Não Importar", "Importar"}));
        EXPECT_EQ(Linhas(cod)[0], c.Importa ? 1 : 0);
    }
    // a CPF twice in one file: the second line asks too (the first worker is already counted)
    SetDialogTestMode(true, mrNo);
    LimpaDialogosRegistrados();
    // The same CPF with and without punctuation: the duplicate search must treat both as equal.
    auto dup = Importa({LinhaRPA(CamposRPA({{1, "66677788899"}})), LinhaRPA(CamposRPA({{1, "666.777.888-99"}}))});
    EXPECT_EQ(dup->GetImportados(), 1);
    EXPECT_EQ(DialogosRegistrados()[0].Texto.rfind("Este CPF já está cadastrado para 1 autônomo(s): ", 0), 0u);
    SetDialogTestMode(true, mrYes);
    // a failure in the ninth table: none of the thirteen rows, and the worker is not counted
    const int cod = TTERCEIROMGR::GetCodigoTerceiro();
    // The CPF is new, so no question is involved, and 99 is a filled numeric category, so the line
    // reaches the database.
    auto m = Importa({LinhaRPA(CamposRPA({{1, "55566677788"}, {39, "99"}}))});
    EXPECT_EQ(Mensagens(*m), std::vector<std::string>{"Linha 1: Falha ao salvar registro"});
    EXPECT_EQ(m->GetImportados(), 0);
    // Zero in the eight tables before the ninth as well, which shows that their inserts were
    // undone.
    EXPECT_EQ(Linhas(cod), std::vector<int>(13, 0));
}

TEST_F(RPATest, AWorkerThatFailsLeavesNothingForTheNext) {
    // a failure in the ninth table, then a refused line, then a good one: the good worker takes
    // the code the others did not use, and only its thirteen rows are written
    const int cod = TTERCEIROMGR::GetCodigoTerceiro();
    const int antes = V("select count(*) from TTERCEIRO").AsInteger();
    auto m = Importa({LinhaRPA(CamposRPA({{1, "10120230344"}, {39, "99"}})),
                      LinhaRPA(CamposRPA({{1, "10120230355"}, {38, "999999"}})),
                      LinhaRPA(CamposRPA({{1, "10120230366"}}))});
    // The database failure has a single message, the refused line has its usual two, and the third
    // line has none.
    EXPECT_EQ(Mensagens(*m), (std::vector<std::string>{"Linha 1: Falha ao salvar registro",
                                                        "Linha 2: Registro não importado, Código de CBO inválido.",
                                                        "Linha 2: Registro não importado, por favor verifique o arquivo."}));
    EXPECT_EQ(m->GetImportados(), 1);
    EXPECT_EQ(Linhas(cod), std::vector<int>(13, 1));
    // Exactly one row more: neither failed worker was saved under another code.
    EXPECT_EQ(V("select count(*) from TTERCEIRO").AsInteger(), antes + 1);
    // This CPF belongs to the third line, and the category below is its own 13, not the 99 of the
    // first line, so no values were carried over.
    EXPECT_EQ(V("select BDCGCTER from TTERCEIRO_REF where BDCODTER = " + IntToStr(cod)).AsString(), "101.202.303-66");
    EXPECT_EQ(V("select BDCATEGORIATER from KRHF_BASE_TTERC_FGTSGPS where BDCODTER = " + IntToStr(cod)).AsInteger(), 13);
}

TEST_F(RPATest, LayoutDescription) {
    std::unique_ptr<TImportacaoCadTercRPACSVMgr> m(TImportacaoCadTercRPACSVMgr::CreateMgr(nullptr));
    EXPECT_EQ(m->GetDescLayout(), "Layout Importação Cadastro Autônomos  RPA");
    EXPECT_EQ(m->GetObservacaoLayout(), "Layout padrão QEV\rFormato TXT \r15/08/2023\r\r* - Informação obrigatória.");
    TClientDataSet* l = m->GetLayout();
    // One layout entry per field, matching the 42 that the reader demands; adding a field means
    // changing both.
    ASSERT_EQ(l->RecordCount(), 42);
    // The entries follow the field order, so the last one describes field 42.
    l->Last();
    EXPECT_EQ(l->FieldByName("bdCampo").AsString(), "% de contribuição IR");
    EXPECT_EQ(l->FieldByName("bdObservacao").AsString(),
              "Campo numérico, usar virgula(,) como separador decimal.\r^Ex.: 12,12");
}
