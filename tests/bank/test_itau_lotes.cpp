// Itaú's CNAB 240 batches against the widths of their numbering fields: a batch numbers its
// detail records in five digits, so a company whose payslips pass 99,999 records in one batch
// goes on in a second batch of the same header, no employee's records parted between the two;
// and a file that the layout cannot hold (too many records for a batch, too many batches or
// lines for the file) is refused with nothing saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "bank/payslip/uExportacaoCnab250Bradesco.h"
#include "framework/uString_QEV.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A company of 2,000 employees paid at Itaú, each with a 13th salary whose payslip lists 48 pay
// items (one in three a deduction). In the Ahgora file every item is a segment E, so with segments
// A, B and D an employee takes 51 records: the company makes 102,000, the first 1,960 employees
// fill the first batch with 99,960 records and the last 40 go in the second. (The 13th salary
// keeps its net in its own row, so the readers do not add the items up per employee.)
const int kEmpregadosLote = 2000;
const int kVerbasLote = 48;
const int kRegistrosPorEmpregado = kVerbasLote + 3;
const int kNoPrimeiroLote = 99999 / kRegistrosPorEmpregado;

std::vector<std::string> EmpresaGrandeLote() {
    const std::string n = IntToStr(kEmpregadosLote), v = IntToStr(kVerbasLote);
    return {
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (1, 341, 'Banco Itau S.A.')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDCODAGBAN, BDCODAGBANDV) values (1, 1, '0350', '7')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa Grande Ltda', '12.345.678/0001-95')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE) "
        "values (1, 1, 1, 1, '12345', '6')",
        "execute block as declare v integer = 1; begin while (v <= " + v + ") do begin "
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (:v, '1.001.0.0.' || "
        "lpad(:v, 3, '0'), 'Verba ' || :v, :v); "
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (:v, 190001, "
        "iif(mod(:v, 3) = 0, 1, 0)); v = v + 1; end end",
        "execute block as declare i integer = 1; declare v integer; begin while (i <= " + n + ") do begin "
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL) values (1, :i, "
        "'Empregado ' || :i, lpad(:i, 11, '0'), '2020-01-10'); "
        "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
        "BDDIGCTADEPCOL, BDTIPOCTACOL) values (1, :i, 202001, 1, 1, :i, mod(:i, 10), 1); "
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDLIQUIDO, BDDATAPGTO13, BDSALBASE13) values (1, "
        ":i, 202403, 1000 + :i * 0.01, '2024-03-29', 3000); "
        "v = 1; while (v <= " + v + ") do begin "
        "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDREFV13, BDVALV13) values (1, :i, "
        "202403, :v, 1, 10 + mod(:i * :v, 97) * 0.01); v = v + 1; end "
        "i = i + 1; end end"};
}

// The lines of one batch: its header, details and trailer.
struct TLoteLido {
    std::string Header, Trailer;
    std::vector<std::string> Detalhes;
};

std::vector<TLoteLido> LotesItau(const std::vector<std::string>& prLinhas) {
    std::vector<TLoteLido> r;
    for (const std::string& l : prLinhas) {
        if (l.size() < 14) continue;
        if (l[7] == '1') r.push_back({l, "", {}});
        else if (l[7] == '3' && !r.empty()) r.back().Detalhes.push_back(l);
        else if (l[7] == '5' && !r.empty()) r.back().Trailer = l;
    }
    return r;
}

// A writer of the bank's model whose numbering fields are narrower, to reach each limit of the
// engine on the small fixture company.
class TItauLimitesEstreitos : public TExportacaoCNAB240ItauHolerite {
public:
    TLimitesLayoutBanco Limites;
    TLimitesLayoutBanco GetLimitesLayout() override { return Limites; }
};

}  // namespace

class ItauLoteGrandeTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(EmpresaGrandeLote());
    }
};

TEST_F(ItauLoteGrandeTest, LoteQuePassariaDe99999RegistrosSegueEmOutroLote) {
    const std::string pasta = PastaBanco("itau_lote_grande");
    auto e = NovoExportadorBanco<TExportacaoCnab240ItauHoleriteAhgora>(pasta);
    e->FTipoCalculo = tcb13Sal;
    e->SetVersaoLayout("080");
    e->FSegmentoBSelecionado = true;
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    if (!yml.empty()) {
        EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(conteudo), std::vector<std::string>{});
    }

    const auto linhas = LinhasBanco(conteudo);
    for (size_t i = 0; i < linhas.size(); ++i) ASSERT_EQ(linhas[i].size(), 240u) << "linha " << i + 1;
    const auto lotes = LotesItau(linhas);
    ASSERT_EQ(lotes.size(), 2u);
    // The second batch repeats the first one's header under the next number.
    EXPECT_EQ(lotes[1].Header.substr(3, 4), "0002");
    EXPECT_EQ(lotes[1].Header.substr(0, 3) + lotes[1].Header.substr(7),
              lotes[0].Header.substr(0, 3) + lotes[0].Header.substr(7));
    // Whole employees in each batch, numbered from 1 in each; the first batch as full as they allow.
    const int porLote[] = {kNoPrimeiroLote, kEmpregadosLote - kNoPrimeiroLote};
    int64_t somaLotes = 0;
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("lote " + IntToStr(int(k) + 1));
        const TLoteLido& l = lotes[k];
        ASSERT_EQ(l.Detalhes.size(), size_t(porLote[k] * kRegistrosPorEmpregado));
        for (size_t i = 0; i < l.Detalhes.size(); ++i) {
            const std::string& d = l.Detalhes[i];
            ASSERT_EQ(d.substr(3, 4), TString_QEV::GetStrZero(int64_t(k) + 1, 4));
            ASSERT_EQ(d.substr(8, 5), TString_QEV::GetStrZero(int64_t(i) + 1, 5));
            const size_t j = i % kRegistrosPorEmpregado;
            ASSERT_EQ(d[13], j < 3 ? "ABD"[j] : 'E');
        }
        EXPECT_EQ(l.Trailer.substr(17, 6), TString_QEV::GetStrZero(int64_t(l.Detalhes.size()) + 2, 6));
        somaLotes += StrToInt64(l.Trailer.substr(23, 18));
    }
    // The last employee of the first batch and the first of the second, by the segment D's code.
    EXPECT_EQ(StrToInt(lotes[0].Detalhes[lotes[0].Detalhes.size() - kRegistrosPorEmpregado + 2].substr(38, 15)),
              kNoPrimeiroLote);
    EXPECT_EQ(StrToInt(lotes[1].Detalhes[2].substr(38, 15)), kNoPrimeiroLote + 1);
    // The batches' sums make the nets of all employees (100,000 plus 1 to 2,000 cents each); the
    // file trailer counts both batches and every line.
    EXPECT_EQ(somaLotes, int64_t(kEmpregadosLote) * 100000 + int64_t(kEmpregadosLote) * (kEmpregadosLote + 1) / 2);
    EXPECT_EQ(linhas.back().substr(17, 12), "000002" + TString_QEV::GetStrZero(int64_t(linhas.size()), 6));
    std::filesystem::remove_all(pasta);   // 24 MB
}

// Bradesco's 250-column payslip numbers every line of the file in five digits: the same company's
// payslips, about 106,000 lines, are refused whole rather than numbered past 99,999.
TEST_F(ItauLoteGrandeTest, Bradesco250QuePassariaDe99999LinhasERecusado) {
    const std::string pasta = PastaBanco("bradesco250_grande");
    auto e = NovoExportadorBanco<TExportacaoCnab250Bradesco>(pasta);
    e->FTipoCalculo = tcb13Sal;
    EXPECT_FALSE(e->Exporta());
    EXPECT_EQ(e->MensagemFinal(),
              "O arquivo passaria de 99.999 registros, o máximo do layout do banco: exporte os colaboradores em mais "
              "de um arquivo. A exportação não foi realizada!");
    EXPECT_EQ(e->Arquivo().Count(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    // Half of them fit: every line numbered in turn, the last one included.
    e->FColaboradores.clear();
    for (int i = 1; i <= kEmpregadosLote / 2; ++i) e->FColaboradores.push_back(i);
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const auto linhas = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    ASSERT_GT(linhas.size(), 50000u);
    for (size_t i = 0; i < linhas.size(); ++i) {
        ASSERT_EQ(linhas[i].size(), 250u) << "linha " << i + 1;
        ASSERT_EQ(linhas[i].substr(245), TString_QEV::GetStrZero(int64_t(i) + 1, 5)) << "linha " << i + 1;
    }
    std::filesystem::remove_all(pasta);
}

class ItauLimitesLayoutTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
};

// Ana (A, D and two E) and Gustavo (A, D, E), both paid at Itaú into checking accounts, share a
// batch of 7 records; with batches of 6 each has one. The file of one batch has 11 lines, of two 13.
TEST_F(ItauLimitesLayoutTest, LimitesDoLoteEDoArquivo) {
    struct Caso {
        TLimitesLayoutBanco Limites;
        int Lotes;   // 0: refused
        const char* Mensagem;
    };
    const Caso casos[] = {
        {{7, 9999, 999999}, 1, nullptr},
        {{6, 9999, 999999}, 2, nullptr},
        {{6, 2, 13}, 2, nullptr},
        {{3, 9999, 999999}, 0,
         "Os registros do colaborador 1 - ANA PAULA SOUZA passam de 3, o máximo de um lote do layout do banco."},
        {{6, 1, 999999}, 0,
         "O arquivo passaria de 1 lotes, o máximo do layout do banco: exporte os colaboradores em mais de um arquivo."},
        // past the lines once the trailers are written, and while the rows are written
        {{7, 9999, 10}, 0,
         "O arquivo passaria de 10 registros, o máximo do layout do banco: exporte os colaboradores em mais de um "
         "arquivo."},
        {{7, 9999, 5}, 0,
         "O arquivo passaria de 5 registros, o máximo do layout do banco: exporte os colaboradores em mais de um "
         "arquivo."},
    };
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE("caso " + IntToStr(++i));
        const std::string pasta = PastaBanco("itau_limites_" + IntToStr(i));
        auto e = NovoExportadorBanco<TItauLimitesEstreitos>(pasta);
        e->FColaboradores = {1, 8};
        e->Limites = c.Limites;
        const bool gerou = e->Exporta();
        if (c.Lotes == 0) {
            EXPECT_FALSE(gerou);
            EXPECT_EQ(e->MensagemFinal(), c.Mensagem + std::string(" A exportação não foi realizada!"));
            EXPECT_EQ(e->Arquivo().Count(), 0);
            EXPECT_EQ(e->CaminhoSalvo(), "");
            EXPECT_TRUE(std::filesystem::is_empty(pasta));
            std::filesystem::remove_all(pasta);
            continue;
        }
        ASSERT_TRUE(gerou) << e->MensagemFinal();
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        if (!yml.empty()) {
            EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(conteudo), std::vector<std::string>{});
        }
        EXPECT_EQ(LotesItau(LinhasBanco(conteudo)).size(), size_t(c.Lotes));
        std::filesystem::remove_all(pasta);
    }
}
