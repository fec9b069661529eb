// A paid month reads the same whatever the catalogue does. March 2024 is stored as the payroll
// stores it (its rows through the form check and the takers' sums), whole for one employee and
// split between two service takers for his twin: salary 3,000.00, INSS 300.00 (a deduction) and
// an allowance of 100.00 whose pay item the office created from 01/2024. Each catalogue action
// is either refused with its own Portuguese text, naming the calculations, or accepted; either
// way the month's net (the month relation), the credit file made again and the income-tax data
// read as before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bank/BancoRun.h"
#include "bank/uExportacaoCNAB240Itau.h"
#include "framework/Classes.h"
#include "framework/FBClient.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEmpresasMGR.h"
#include "payitems/uVerbasPadraoDBMGR.h"
#include "support/CatalogoAntigo.h"
#include "support/LayoutReader.h"
#include "support/UsuarioBanco.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Pay items 800 salary, 801 INSS, 802 the office's allowance; employees 800 (whole) and 801
// (split between takers 800 and 801 of plan 1).
constexpr int kSalario = 800, kINSS = 801, kAdicional = 802, kInteiro = 800, kTomadores = 801;

std::vector<std::string> DadosMesPago() {
    std::vector<std::string> s;
    const auto verba = [&](int prCod, const char* prDesc, int prTipo, int prRef) {
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDORDEMVER) values (" +
                    IntToStr(prCod) + ", " + QuotedStr(prDesc) + ", '1.001.0.0." + IntToStr(prCod) + "', 1)");
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values (" +
                    IntToStr(prCod) + ", " + IntToStr(prRef) + ", " + IntToStr(prTipo) + ", 0, 1)");
    };
    verba(kSalario, "SALARIO", 0, 190001);
    verba(kINSS, "INSS", 1, 190001);
    verba(kAdicional, "ADICIONAL", 0, 202401);
    verba(805, "SEM USO", 0, 190001);
    for (int c : {kInteiro, kTomadores}) {
        s.push_back(ColBanco(1, c, "Gemeo " + IntToStr(c), "714.602.380-01"));
        s.push_back(ContaBanco(1, c, 1, 10, "4242", "4", 1));
    }
    for (const auto& [tpcc, nome] : {std::pair{800, "Tomador A"}, std::pair{801, "Tomador B"}}) {
        s.push_back("insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, " + IntToStr(tpcc) +
                    ", " + QuotedStr(nome) + ", 1)");
        s.push_back("insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (1, " + IntToStr(tpcc) +
                    ", " + QuotedStr(nome) + ")");
    }
    for (int ordem : {1, 2})
        s.push_back("insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                    "BDTIPO, BDQTDTEMPO) values (1, " + IntToStr(kTomadores) + ", " + IntToStr(ordem) + ", 1, " +
                    IntToStr(799 + ordem) + ", '2024-01-01', 2, 50)");
    // The whole month.
    const std::string e = "1, " + IntToStr(kInteiro) + ", 202403";
    s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN, BDBINSSFN, "
                "BDINSSFN, BDBIRRFFN, BDIRRFFN) values (" + e + ", '2024-04-05', 3000, 3100, 300, 2800, 0)");
    for (const auto& [cod, val] : {std::pair{kSalario, "3000"}, std::pair{kINSS, "300"}, std::pair{kAdicional, "100"}})
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
                    e + ", " + IntToStr(cod) + ", 0, " + val + ")");
    // The split twin: two thirds and one third.
    const std::string t = "1, " + IntToStr(kTomadores) + ", 202403";
    for (const auto& [ordem, sal, inss, adic] :
         {std::tuple{1, "2000", "200", "60"}, std::tuple{2, "1000", "100", "40"}}) {
        const std::string o = t + ", " + IntToStr(ordem);
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, "
                    "BDSALBASEFT, BDBINSSFT, BDINSSFT, BDBIRRFFT, BDIRRFFT) values (" + o + ", '2024-04-05', 3000, " +
                    sal + " + " + adic + ", " + inss + ", " + sal + " + " + adic + " - " + inss + ", 0)");
        for (const auto& [cod, val] : {std::pair{kSalario, sal}, std::pair{kINSS, inss}, std::pair{kAdicional, adic}})
            s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDREFVFT, BDVALVFT) values (" + o + ", " + IntToStr(cod) + ", 0, " + val + ")");
    }
    return s;
}

std::string Consulta(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    std::string r;
    for (q->First(); !q->Eof(); q->Next()) {
        TClientDataSet& ds = *q->GetInstanceFactory();
        for (int i = 0; i < ds.FieldCount(); ++i) r += ds.Fields(i).AsString() + "|";
        r += "\n";
    }
    return r;
}

// What is read of the paid month: each twin's net by the month relation, his income-tax data, and
// the credit file of both made again.
std::string Leitura(const std::string& prPasta) {
    std::string r = Consulta("select BDCODCOL, BDLIQUIDO, BDFORMA from VW_FOLHA_NORMAL_MES where BDCODEMP = 1 and "
                             "BDCODCOL in (800, 801) and BDREFFN = 202403 order by BDCODCOL");
    r += Consulta("select BDCODCOL, BDTIPO, BDRENDTRIBUTAVEL, BDINSS, BDIR from SP_KRHF_DADOS_IR_FN('FOL.BDCODEMP = 1', "
                  "'FOL.BDCODCOL in (800, 801)', 202403, 202403, 0, null, 0, 0, 0, false) order by BDCODCOL, BDTIPO");
    auto e = NovoExportadorBanco<TExportacaoCNAB240Itau>(prPasta);
    e->FColaboradores = {kInteiro, kTomadores};
    EXPECT_TRUE(e->Exporta()) << e->MensagemFinal();
    return r + LeArquivoBytes(e->CaminhoSalvo());
}

// The refusal in the user's words of a statement, "" when it went in.
std::string Executa(const std::string& prSQL) { return TDAOFactory::Executa_Script(std::vector<std::string>{prSQL}); }

const std::string kUsosINSS = "folha normal: empresa 1, colaborador 800, 03/2024; folha normal por tomador: empresa 1, "
                              "colaborador 801, 03/2024";
const std::string kDaquiEmDiante =
    " Para mudar a verba daqui em diante, inclua uma linha a partir de um mês posterior a esses cálculos.";

}  // namespace

class CatalogoMesPagoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosMesPago());
    }
    std::string Pasta = PastaBanco("catalogo");
};

// The month as it was paid: both twins net 2,800.00, the INSS a deduction for the income tax.
TEST_F(CatalogoMesPagoTest, ThePaidMonth) {
    const std::string l = Leitura(Pasta);
    EXPECT_EQ(l.rfind("800|2800|0|\n801|2800|1|\n800|1|2800|0|0|\n801|1|2800|0|0|\n", 0), 0u) << l;
    EXPECT_NE(l.find("000000000280000"), std::string::npos) << l;   // the credit of 2,800.00
}

// The dated rows of the INSS (in force for March 2024) and of the office's allowance: what would
// change the month is refused, naming the row and the calculations; the rest goes in. The month
// reads the same after each.
TEST_F(CatalogoMesPagoTest, TheDatedRowsInForceForThePaidMonthKeepWhatItReads) {
    const std::string antes = Leitura(Pasta);
    struct Caso {
        std::string Acao, Erro;
    };
    const std::vector<Caso> casos = {
        {"delete from KRH_BASE_TVERBAS_REF where BDCODVER = 801",
         "A linha de 01/1900 da verba 801 - INSS não pode ser excluída: está em vigor em cálculos gravados (" + kUsosINSS +
             ")." + kDaquiEmDiante},
        {"update KRH_BASE_TVERBAS_REF set BDTIPOCODVER = 0 where BDCODVER = 801",
         "A linha de 01/1900 da verba 801 - INSS não pode ter o tipo, o tipo de referência nem a incidência de IRRF "
         "alterados: está em vigor em cálculos gravados (" + kUsosINSS + ")." + kDaquiEmDiante},
        {"update KRH_BASE_TVERBAS_REF set BDTIPOREFVER = 4 where BDCODVER = 801",
         "A linha de 01/1900 da verba 801 - INSS não pode ter o tipo, o tipo de referência nem a incidência de IRRF "
         "alterados: está em vigor em cálculos gravados (" + kUsosINSS + ")." + kDaquiEmDiante},
        {"update KRH_BASE_TVERBAS_REF set BDIRVER = 0 where BDCODVER = 801",
         "A linha de 01/1900 da verba 801 - INSS não pode ter o tipo, o tipo de referência nem a incidência de IRRF "
         "alterados: está em vigor em cálculos gravados (" + kUsosINSS + ")." + kDaquiEmDiante},
        {"update KRH_BASE_TVERBAS_REF set BDREFVER = 202404 where BDCODVER = 802",
         "A linha de 01/2024 da verba 802 - ADICIONAL não pode mudar de mês nem de verba: está em vigor em cálculos "
         "gravados (folha normal: empresa 1, colaborador 800, 03/2024; folha normal por tomador: empresa 1, colaborador "
         "801, 03/2024)." + kDaquiEmDiante},
        {"update KRH_BASE_TVERBAS_REF set BDCODVER = 803 where BDCODVER = 802",
         "A linha de 01/2024 da verba 802 - ADICIONAL não pode mudar de mês nem de verba: está em vigor em cálculos "
         "gravados (folha normal: empresa 1, colaborador 800, 03/2024; folha normal por tomador: empresa 1, colaborador "
         "801, 03/2024)." + kDaquiEmDiante},
        {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values (801, "
         "202402, 0, 0, 1)",
         "A verba 801 - INSS não pode receber uma linha de 02/2024 com outro tipo, tipo de referência ou incidência de "
         "IRRF: ela valeria em cálculos gravados (" + kUsosINSS + "). Inclua a linha a partir de um mês posterior a "
         "esses cálculos."},
        // What the month does not read, or reads the same: accepted.
        {"update KRH_BASE_TVERBAS_REF set BDFORMVALVER = 'SALARIO * 0.11', BDFGTSVER = 1 where BDCODVER = 801", ""},
        {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values (801, "
         "202404, 0, 4, 0)",
         ""},
        {"update KRH_BASE_TVERBAS_REF set BDTIPOCODVER = 2 where BDCODVER = 801 and BDREFVER = 202404", ""},
        {"delete from KRH_BASE_TVERBAS_REF where BDCODVER = 801 and BDREFVER = 202404", ""},
        {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER, BDFORMVALVER) "
         "values (801, 202402, 1, 0, 1, 'SALARIO * 0.09')",
         ""},
        // Before the allowance's only row of 01/2024: the months before it, none of them stored.
        {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values (802, "
         "202301, 1, 0, 1)",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Acao);
        const std::string erro = Executa(c.Acao);
        if (c.Erro.empty())
            EXPECT_EQ(erro, "");
        else
            EXPECT_NE(erro.find(c.Erro), std::string::npos) << erro;
        EXPECT_EQ(Leitura(Pasta), antes);
    }
}

// The codes the stored month names: a used pay item, cost centre or service taker keeps its code,
// and a company with employees is not deleted through its screen's manager (nor renumbered).
TEST_F(CatalogoMesPagoTest, TheCodesThePaidMonthNamesStay) {
    const std::string antes = Leitura(Pasta);
    struct Caso {
        std::string Acao, Erro;
    };
    const std::vector<Caso> casos = {
        {"update KRH_BASE_TVERBAS set BDCODVER = 811 where BDCODVER = 801",
         "A verba 801 - INSS não pode ter o código alterado: está em cálculos gravados (" + kUsosINSS +
             "). Para usar outro código, cadastre uma verba nova e marque esta como inativa."},
        {"update CENTROS_TPCC set BDCODTPCC = 810 where BDCODCENTRO = 1 and BDCODTPCC = 800",
         "O centro de custo 800 - Tomador A do plano 1 não pode ter o código alterado: está em alocações de "
         "colaboradores (empresa 1, colaborador 801, 01/2024)."},
        {"update KRH_BASE_TCUSTOM set BDCODCENTRO = 2 where BDCODCENTRO = 1 and BDCODTPCC = 801",
         "O tomador de serviço 801 - Tomador B do plano 1 não pode ter o código alterado: está em alocações de "
         "colaboradores (empresa 1, colaborador 801, 01/2024)."},
        {"update TEMPRESAS set BDCODEMP = 9 where BDCODEMP = 1",
         "A empresa 1 - Comércio Exemplo Ltda não pode ter o código alterado: tem colaboradores cadastrados "
         "(colaborador 1 - Ana Paula Souza; colaborador 2 - José D'Ávila & Filhos; colaborador 3 - Bruno Lima; e "
         "outros)."},
        // A name changed, a pay item nobody calculated renumbered: accepted.
        {"update CENTROS_TPCC set BDNOMCTA = 'Tomador A Ltda' where BDCODCENTRO = 1 and BDCODTPCC = 800", ""},
        {"update KRH_BASE_TVERBAS set BDCODVER = 815 where BDCODVER = 805", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Acao);
        const std::string erro = Executa(c.Acao);
        if (c.Erro.empty())
            EXPECT_EQ(erro, "");
        else
            EXPECT_NE(erro.find(c.Erro), std::string::npos) << erro;
        EXPECT_EQ(Leitura(Pasta), antes);
    }

    // The company screen's manager: the deletion is refused with its message, the company stays.
    const auto exclui = [](int prEmp) {
        std::unique_ptr<TEmpresasMGR> mgr(TEmpresasMGR::CreateMgr(nullptr, true));
        mgr->CommandText("select * from TEMPRESAS where BDCODEMP = " + IntToStr(prEmp), 0);
        EXPECT_FALSE(mgr->IsEmpty());
        mgr->Delete();
        try {
            mgr->Commit();
        } catch (const EFBError& e) {
            return e.Message;
        }
        return std::string();
    };
    const std::string erro = exclui(1);
    EXPECT_NE(erro.find("A empresa 1 - Comércio Exemplo Ltda não pode ser excluída: tem colaboradores cadastrados "
                        "(colaborador 1 - Ana Paula Souza; colaborador 2 - José D'Ávila & Filhos; colaborador 3 - "
                        "Bruno Lima; e outros)."),
              std::string::npos)
        << erro;
    EXPECT_EQ(Consulta("select count(*) from TEMPRESAS where BDCODEMP = 1"), "1|\n");
    EXPECT_EQ(Leitura(Pasta), antes);
    // A company without employees goes.
    ScriptBanco({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (7, 'Sem Colaboradores')"});
    EXPECT_EQ(exclui(7), "");
    EXPECT_EQ(Consulta("select count(*) from TEMPRESAS where BDCODEMP = 7"), "0|\n");
}

namespace {

// April 2024 of the whole twin as another connection stores it: salary 3,000.00 and a meal
// voucher of 200.00 (pay item 806, a deduction with income-tax incidence that no other month
// holds); what is read of it: the net, the income-tax data and the credit file.
const std::vector<std::string> kAbril = {
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN) values (1, 800, "
    "202404, '2024-05-06', 3000)",
    "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 800, "
    "202404, 800, 0, 3000)",
    "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 800, "
    "202404, 806, 0, 200)"};
const std::vector<std::string> kSemAbril = {
    "delete from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = 800 and BDREFFN = 202404",
    "delete from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 800 and BDREFFN = 202404"};
const std::vector<std::string> kVale = {
    "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDORDEMVER) values (806, 'VALE', '1.001.0.0.806', 1)",
    "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values (806, 190001, 1, "
    "0, 1)"};

std::string LeituraAbril(const std::string& prPasta) {
    std::string r = Consulta("select BDLIQUIDO from VW_FOLHA_NORMAL_MES where BDCODEMP = 1 and BDCODCOL = 800 and "
                             "BDREFFN = 202404");
    r += Consulta("select BDTIPO, BDRENDTRIBUTAVEL from SP_KRHF_DADOS_IR_FN('FOL.BDCODEMP = 1', 'FOL.BDCODCOL = 800', "
                  "202404, 202404, 0, null, 0, 0, 0, false)");
    auto e = NovoExportadorBanco<TExportacaoCNAB240Itau>(prPasta);
    e->FColaboradores = {kInteiro};
    e->FedData = EncodeDate(2024, 4, 30);
    e->FedDataPgto = EncodeDate(2024, 5, 6);
    EXPECT_TRUE(e->Exporta()) << e->MensagemFinal();
    return r + LeArquivoBytes(e->CaminhoSalvo());
}

}  // namespace

// A catalogue change made while another connection stores a calculation that holds the pay item,
// in either isolation: the month keeps what it was stored with. Deleting the pay item is refused
// at once (the system's connections never wait), and once the calculation is committed with the
// calculations it names; its dated row, whose kind no committed month holds yet, may be changed or
// deleted, and the month reads as stored all the same.
TEST_F(CatalogoMesPagoTest, ACatalogueChangeBesideACalculationBeingStoredNeverChangesIt) {
    ScriptBanco(kVale);
    ScriptBanco(kAbril);
    const std::string abril = LeituraAbril(Pasta);
    EXPECT_EQ(abril.rfind("2800|\n1|2800|\n", 0), 0u) << abril;
    EXPECT_NE(abril.find("000000000280000"), std::string::npos) << abril;
    ScriptBanco(kSemAbril);
    const std::string antes = Leitura(Pasta);
    struct Caso {
        std::string Acao, Erro;
    };
    const std::vector<Caso> casos = {
        {"delete from KRH_BASE_TVERBAS where BDCODVER = 806",
         "Cadastro de verbas: este registro não pode ser excluído nem ter o código alterado, porque há registros em "
         "\"Cálculo de folha normal - verbas\" que se referem a ele; nada foi alterado."},
        {"update KRH_BASE_TVERBAS_REF set BDTIPOCODVER = 0 where BDCODVER = 806", ""},
        {"update KRH_BASE_TVERBAS_REF set BDIRVER = 0 where BDCODVER = 806", ""},
        {"delete from KRH_BASE_TVERBAS_REF where BDCODVER = 806", ""},
    };
    for (const bool snapshot : {false, true})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(snapshot ? "snapshot: " : "read committed: ") + c.Acao);
            {
                TUsuario calculo(DbPath, snapshot);
                for (const std::string& l : kAbril) ASSERT_EQ(calculo.Executa(l), "");
                const std::string erro = Executa(c.Acao);
                if (c.Erro.empty())
                    EXPECT_EQ(erro, "");
                else
                    EXPECT_NE(erro.find(c.Erro), std::string::npos) << erro;
                EXPECT_TRUE(calculo.Confirma());
            }
            EXPECT_EQ(LeituraAbril(Pasta), abril);
            if (c.Erro.empty()) {
                // Committed, the month is seen: the pay item cannot go any more.
                EXPECT_NE(Executa("delete from KRH_BASE_TVERBAS where BDCODVER = 806")
                              .find("A verba 806 - VALE não pode ser excluída: está em cálculos gravados (folha normal: "
                                    "empresa 1, colaborador 800, 04/2024)."),
                          std::string::npos);
                ScriptCatalogoAntigo({"delete from KRH_BASE_TVERBAS_REF where BDCODVER = 806", kVale[1]});
            }
            ScriptBanco(kSemAbril);
        }
    // The other order: the pay item's deletion not yet committed, the calculation's pay item is
    // refused; the deletion undone, the calculation goes in.
    for (const bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot ? "snapshot" : "read committed");
        TUsuario catalogo(DbPath, snapshot), calculo(DbPath, snapshot);
        ASSERT_EQ(catalogo.Executa("delete from KRH_BASE_TVERBAS where BDCODVER = 806"), "");
        for (size_t i = 0; i < kAbril.size() - 1; ++i) ASSERT_EQ(calculo.Executa(kAbril[i]), "");
        const std::string erro = calculo.Executa(kAbril.back());
        EXPECT_NE(erro.find("FK_KRHF_TVERBAFN_VERBA"), std::string::npos) << erro;
        catalogo.Desfaz();
        for (const std::string& l : kAbril) ASSERT_EQ(calculo.Executa(l), "");
        EXPECT_TRUE(calculo.Confirma());
        EXPECT_EQ(LeituraAbril(Pasta), abril);
        ScriptBanco(kSemAbril);
    }
    EXPECT_EQ(Executa("delete from KRH_BASE_TVERBAS where BDCODVER = 806"), "");
    EXPECT_EQ(Leitura(Pasta), antes);
}

// The template restored over the whole history: the allowance's row of 01/2024 (the office's own
// pay item) and the INSS's row of 1900, which the template would make an earning, stay as the paid
// month needs them, and the run says so; a later row nobody calculated goes. The month reads the
// same.
class CatalogoMesPagoModeloTest : public CatalogoMesPagoTest {};

TEST_F(CatalogoMesPagoModeloTest, TheRestoreOverTheWholeHistoryKeepsWhatThePaidMonthNeeds) {
    const auto padrao = [](int prCod, int prRef, const char* prDesc, int prTipo) {
        return "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDDESCVERPD, BDCLAVERPD, BDSITVERPD, "
               "BDTIPOVERPD, BDTIPOCODVERPD, BDINSSVERPD, BDFGTSVERPD, BDIRVERPD, BDTIPOREFVERPD, BDBASESFVERPD, "
               "BDHEVERPD, BDCODINCIDINSS, BDCODINCIDFGTS, BDCODINCIDIRRF, BDINCIDPISVERPD, BDCODINCIDPIS) values (" +
               IntToStr(prCod) + ", " + IntToStr(prRef) + ", " + QuotedStr(prDesc) + ", '1.001.0.0." + IntToStr(prCod) +
               "', 0, 1, " + IntToStr(prTipo) + ", 1, 1, 1, 0, 0, 0, 11, 11, 11, 0, 11)";
    };
    ScriptBanco({"delete from KRH_BASE_TVERBAS_PADRAO", padrao(kSalario, 190001, "SALARIO", 0),
                 padrao(kINSS, 190001, "INSS", 0),
                 "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values "
                 "(800, 202406, 0, 0, 1)"});
    const std::string antes = Leitura(Pasta);
    LimpaDialogosRegistrados();
    TComponent owner;
    EXPECT_TRUE(TVerbasPadraoMGR::CreateMgr(&owner, true)->RestauraVerba("0", false, 1));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "A restauração manteve o que os cálculos gravados usam:\r"
              "A linha de 01/2024 da verba 802 - ADICIONAL foi mantida: está em vigor em cálculos gravados (folha "
              "normal: empresa 1, colaborador 800, 03/2024; folha normal por tomador: empresa 1, colaborador 801, "
              "03/2024).\r"
              "A linha de 01/1900 da verba 801 - INSS não pode ter o tipo, o tipo de referência nem a incidência de "
              "IRRF alterados: está em vigor em cálculos gravados (" + kUsosINSS + ")." + kDaquiEmDiante);
    EXPECT_EQ(Consulta("select BDCODVER, BDREFVER, BDTIPOCODVER from KRH_BASE_TVERBAS_REF where BDCODVER between 800 "
                       "and 802 order by 1, 2"),
              "800|190001|0|\n801|190001|1|\n802|202401|0|\n");
    EXPECT_EQ(Leitura(Pasta), antes);
}
