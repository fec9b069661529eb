// A month stored split by service taker is paid, shown and summed like the same month stored
// whole: beside the bank fixture, twins with the same name, CPF and account and the same March
// 2024, one stored whole and one only split between two takers (orders 1 and 2: salary 2,000.00
// + 1,000.00, overtime hours, and INSS and IRRF whose references are the rate, under each), for
// the normal payroll, a termination in that month, a complementary payroll, an intermittent
// payroll and its complement. Each reader (the bank files' readers, the CNAB 240 payment and
// payslip files read back by the bank's layout, the printed payslip items, an autonomous worker's
// other contract, the cash breakdown's paid lines, the calculation's selection of employees with
// a payroll) gives the split employee his whole twin's figures, once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "bank/uDaoBanco.h"
#include "bank/uExportacaoCNAB240Itau.h"
#include "framework/Classes.h"
#include "payitems/uVerbasDBMGR.h"
#include "core/uUtil_RH.h"
#include "people/uColaborador.h"
#include "people/uTerc_MVincDBMGR.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The whole employee and his split twin: for the month's payroll, for the termination, for a
// complementary payroll of the month paid on 20 April, for an intermittent payroll and for its
// complement.
constexpr int kInteiro = 10, kTomadores = 11, kInteiroResc = 12, kTomadoresResc = 13, kInteiroComp = 14,
              kTomadoresComp = 15, kInteiroInt = 16, kTomadoresInt = 17, kInteiroCompInt = 18,
              kTomadoresCompInt = 19;

// The tables of a kind of payroll in its two forms and how their columns end.
struct TFormasFolha {
    const char *Folha, *Verbas, *FolhaTomador, *VerbasTomador;
    const char *Sufixo, *SufixoTomador;   // of the payroll's columns: FN/FT, FC/FC
    const char* Chave;                    // more key columns and their values, or ""
};
const TFormasFolha kNormal{"KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBAFN", "KRHF_EMP_TFOLHATOMADOR",
                           "KRHF_EMP_TVERBATOMADOR", "FN", "FT", ""};
const TFormasFolha kComplementar{"KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TVERBAFC", "KRHF_EMP_TFOLTOMCOMP",
                                 "KRHF_EMP_TVERBAFCTOMADOR", "FC", "FC", "BDDATAPAGFC"};
const TFormasFolha kComplementarIntermitente{"KRHF_EMP_TFOLHACOMPINT", "KRHF_EMP_TVERBAFCINT",
                                             "KRHF_EMP_TFOLTOMCOMPINT", "KRHF_EMP_TVERBAFCTOMINT", "FC", "FC",
                                             "BDDATAPAGFC"};
const TFormasFolha kIntermitente{"KRHF_EMP_TFOLHAINT", "KRHF_EMP_TVERBAINT", "KRHF_EMP_TFOLHATOMINT",
                                 "KRHF_EMP_TVERBATOMINT", "FN", "FT", ""};

// One pair: the same person twice, the month whole for one and split between two service takers
// for the other, each taker with the contract's salary and its own share of the bases and items.
void ParMesPorTomador(std::vector<std::string>& s, const TFormasFolha& f, int prInteiro, int prTomadores,
                      const std::string& prNome) {
    for (int c : {prInteiro, prTomadores}) {
        s.push_back(ColBanco(1, c, prNome, "714.602.380-01"));
        s.push_back(ContaBanco(1, c, 1, 10, "4242", "4", 1));
    }
    const bool comp = *f.Chave != 0;
    const std::string chave = comp ? ", BDDATAPAGFC" : "", valorChave = comp ? ", '2024-04-20'" : "";
    const std::string pgto = comp ? "" : std::string(", BDDATAPGTO") + f.Sufixo, valorPgto = comp ? "" : ", '2024-04-05'";
    const std::string v = f.Sufixo[1] == 'N' ? "VFN" : "VFC", vt = f.SufixoTomador[1] == 'T' ? "VFT" : "VFC";
    const auto colunas = [](const char* prSuf) {
        std::string r;
        for (const char* c : {"BDSALBASE", "BDBINSS", "BDINSS", "BDBFGTS", "BDFGTS", "BDBIRRF", "BDIRRF"})
            r += std::string(", ") + c + prSuf;
        return r;
    };
    const std::string e = "1, " + IntToStr(prInteiro), t = "1, " + IntToStr(prTomadores);
    s.push_back(std::string("insert into ") + f.Folha + " (BDCODEMP, BDCODCOL, BDREFFN" + chave + pgto +
                colunas(f.Sufixo) + ") values (" + e + ", 202403" + valorChave + valorPgto +
                ", 3000, 3000, 270, 3000, 240, 2730, 20.48)");
    const auto verba = [&](int prCod, const char* prRef, const char* prVal) {
        s.push_back(std::string("insert into ") + f.Verbas + " (BDCODEMP, BDCODCOL, BDREFFN" + chave + ", BDCODVER, BDREF" +
                    v + ", BDVAL" + v + ") values (" + e + ", 202403" + valorChave + ", " + IntToStr(prCod) + ", " +
                    prRef + ", " + prVal + ")");
    };
    verba(100, "30", "3000");
    verba(101, "15", "150");
    verba(210, "9", "270");
    verba(211, "7.5", "20.48");
    const auto tomador = [&](int prOrdem, const char* prBase, const char* prINSS, const char* prFGTS,
                             const char* prBaseIR, const char* prIR) {
        s.push_back(std::string("insert into ") + f.FolhaTomador + " (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM" + chave +
                    (comp ? "" : ", BDDATAPGTOFT") + colunas(f.SufixoTomador) + ") values (" + t + ", 202403, " +
                    IntToStr(prOrdem) + valorChave + valorPgto + ", 3000, " + prBase + ", " + prINSS + ", " + prBase +
                    ", " + prFGTS + ", " + prBaseIR + ", " + prIR + ")");
    };
    tomador(1, "2000", "180", "160", "1820", "13.65");
    tomador(2, "1000", "90", "80", "910", "6.83");
    const auto verbaTomador = [&](int prOrdem, int prCod, const char* prRef, const char* prVal) {
        s.push_back(std::string("insert into ") + f.VerbasTomador + " (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM" +
                    chave + ", BDCODVER, BDREF" + vt + ", BDVAL" + vt + ") values (" + t + ", 202403, " +
                    IntToStr(prOrdem) + valorChave + ", " + IntToStr(prCod) + ", " + prRef + ", " + prVal + ")");
    };
    verbaTomador(1, 100, "20", "2000");
    verbaTomador(1, 101, "10", "100");
    verbaTomador(1, 210, "9", "180");
    verbaTomador(1, 211, "7.5", "13.65");
    verbaTomador(2, 100, "10", "1000");
    verbaTomador(2, 101, "5", "50");
    verbaTomador(2, 210, "9", "90");
    verbaTomador(2, 211, "7.5", "6.83");
}

std::vector<std::string> DadosMesPorTomador() {
    std::vector<std::string> s;
    // INSS and IRRF whose references are each taker's rate.
    VerbaBanco(s, 210, "INSS mensal", 1, 12, 4);
    VerbaBanco(s, 211, "IRRF mensal", 1, 13, 4);
    ParMesPorTomador(s, kNormal, kInteiro, kTomadores, "Igor Gemeo");
    ParMesPorTomador(s, kNormal, kInteiroResc, kTomadoresResc, "Iara Gemea");
    ParMesPorTomador(s, kComplementar, kInteiroComp, kTomadoresComp, "Ivan Gemeo");
    ParMesPorTomador(s, kIntermitente, kInteiroInt, kTomadoresInt, "Ines Gemea");
    ParMesPorTomador(s, kComplementarIntermitente, kInteiroCompInt, kTomadoresCompInt, "Ivo Gemeo");
    for (int c : {kInteiroResc, kTomadoresResc})
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO) values (1, " +
                    IntToStr(c) + ", '2024-03-15', '2024-03-25')");
    // Two autonomous workers, each with another contract in this database: one of each twin.
    for (int c : {kInteiro, kTomadores}) {
        s.push_back("insert into TTERCEIRO (BDCODTER, BDCGCTER) values (" + IntToStr(c + 50) + ", '714.602.380-01')");
        s.push_back("insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDCODMV, BDREFTERC, BDREFTERCFIM, "
                    "BDCODEMPVINC, BDCODCOLVINC) values (1, " + IntToStr(c + 50) + ", 1, 202401, 0, 1, " + IntToStr(c) +
                    ")");
    }
    return s;
}

// The file a writer saves, the run told as finished.
std::string Arquivo(TExportacaoBancoPadrao& prEscritor) {
    EXPECT_TRUE(prEscritor.Exporta()) << prEscritor.MensagemFinal();
    EXPECT_EQ(prEscritor.MensagemFinal(), "Exportação finalizada com sucesso!");
    return LeArquivoBytes(prEscritor.CaminhoSalvo());
}

}  // namespace

class MesPorTomadorBancoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosMesPorTomador());
    }
    std::string Pasta = PastaBanco("tomador");
};

// Each reader, for the whole employee and for his split twin: what it gives must be the same
// (and, for the whole one, not empty).
TEST_F(MesPorTomadorBancoTest, ASplitMonthGivesTheWholeTwinsFigures) {
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    // The file of a run of one employee, read back by the bank's layout where the tests hold it.
    const auto arquivo = [&](auto prNovo, int prCol, int prTipo) {
        auto e = prNovo();
        e->FColaboradores = {prCol};
        e->FTipoCalculo = prTipo;
        std::string conteudo = Arquivo(*e);
        if (!yml.empty()) { EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(conteudo), std::vector<std::string>{}); }
        // The employee's code (segment A's "seu número", segment D's registration) is the one
        // thing of the twins that differs: blanked.
        std::string r;
        for (std::string l : LinhasBanco(conteudo)) {
            if (l.size() > 92 && l[13] == 'A') l.replace(73, 20, 20, '#');
            if (l.size() > 52 && l[13] == 'D') l.replace(38, 15, 15, '#');
            r += l + "\n";
        }
        return r;
    };
    const auto pagamento = [&](int prTipo) {
        return [&, prTipo](int prCol) {
            return arquivo([&] { return NovoExportadorBanco<TExportacaoCNAB240Itau>(Pasta); }, prCol, prTipo);
        };
    };
    const auto holerite = [&](int prTipo) {
        return [&, prTipo](int prCol) {
            return arquivo([&] { return NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(Pasta); }, prCol, prTipo);
        };
    };
    // The readers of the bank files: the calculation row (net and bases) and the pay items.
    const auto leitores = [](int prTipo) {
        return [prTipo](int prCol) {
            TFiltroBanco f;
            f.Empresa = 1;
            f.Referencia = 202403;
            f.TipoCalculo = prTipo;
            f.Colaboradores = {prCol};
            std::unique_ptr<TDaoCalculoBanco> calc(TDAOFactory::Create<TDaoCalculoBanco>(nullptr));
            std::unique_ptr<TDaoVerbaBanco> verbas(TDAOFactory::Create<TDaoVerbaBanco>(nullptr));
            calc->Seleciona(f);
            verbas->Seleciona(f);
            std::string s;
            for (calc->First(); !calc->Eof(); calc->Next()) {
                s += "calc " + IntToStr(calc->FN("BDTIPOCALC").AsInteger());
                for (const char* c : {"BDLIQUIDO", "BDSALBASE", "BDBINSS", "BDBFGTS", "BDBIRRF", "BDFGTS", "BDINSS"})
                    s += std::string(" ") + c + "=" + CurrToStrDot(calc->FN(c).AsCurrency());
                s += ";";
            }
            for (verbas->First(); !verbas->Eof(); verbas->Next())
                s += " " + IntToStr(verbas->GetCodVer()) + "|" + CurrToStrDot(verbas->FN("BDREFV").AsCurrency()) + "|" +
                     CurrToStrDot(verbas->GetValor());
            return s;
        };
    };
    // The printed payslip items of the month.
    const auto impressos = [](int prTipoFolha) {
        return [prTipoFolha](int prCol) {
        TComponent o;
        auto* m = TVerbasMGR::CreateMgr(&o, false);
        std::string s;
        if (!m->GetImpressaoVerbasFolha("BDCODEMP = 1", "BDCODCOL = " + IntToStr(prCol), false, 0, prTipoFolha, 202403,
                                        202403, 0, 0, 0, 0, 202403))
            return s;
        TClientDataSet& ds = *m->GetClientDataSet();
        for (ds.First(); !ds.Eof(); ds.Next())
            s += " " + ds.FieldByName("BDCODVER").AsString() + "|" + ds.FieldByName("BDREFV").AsString() + "|" +
                 ds.FieldByName("BDVALV").AsString() + "|" + ds.FieldByName("BDSUMVALV").AsString();
        return s;
        };
    };
    // The other contract's totals an autonomous worker's calculation reads, and whether it is
    // listed as a contract without calculation.
    const auto outroContrato = [](int prCol) {
        TComponent o;
        auto* m = TTerc_MVincMGR::CreateMgr(&o, false);
        m->Select_Calc("", "BDCODTER = " + IntToStr(prCol + 50), 202403);
        std::string s;
        for (m->First(); !m->Eof(); m->Next())
            for (const char* c : {"BDBASEINSSNTER", "BDVALORINSSNTER", "BDBASEIRRFNTER", "BDVALORIRRFNTER"})
                s += std::string(c) + "=" + CurrToStrDot(m->FieldByName(c).AsCurrency()) + " ";
        m->Select_VincSemCalc("BDCODTER = " + IntToStr(prCol + 50), 202403);
        return s + (m->IsEmpty() ? "calculado" : "sem cálculo");
    };

    // The net of the month's paid lines that the cash breakdown adds up.
    const auto moedas = [](int prCol) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select count(*) LINHAS, sum(BDPROVENTO) - sum(BDDESCONTO) BDLIQUIDO from "
                       "KRHF_SP_CONS_CALC_FOLHANORMAL('BDCODEMP = 1', 'BDCODCOL = " + IntToStr(prCol) + "', 202403)",
                       0);
        return q->FieldByName("LINHAS").AsString() + " " + CurrToStrDot(q->FieldByName("BDLIQUIDO").AsCurrency());
    };
    // The calculation's selection of the employees with a normal payroll of the month (as a
    // complementary payroll selects them).
    const auto comFolha = [](int prCol) {
        TParCalculo f;
        f.wFiltraFolhaNormal = 1;
        TTabelasCalculo t;
        t.wColcon = 1;
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(TColaborador::SQLConsultaColaboradores("202403", "BDCODEMP = 1", "BDCODCOL = " + IntToStr(prCol),
                                                              "", "", "", t, f),
                       0);
        return std::string(q->IsEmpty() ? "fora" : "selecionado");
    };
    struct Caso {
        const char* Leitor;
        int Inteiro, Tomadores;
        std::function<std::string(int)> Le;
    };
    const std::vector<Caso> casos = {
        {"leitores do banco, folha", kInteiro, kTomadores, leitores(1)},
        {"leitores do banco, todos os tipos", kInteiro, kTomadores, leitores(0)},
        {"leitores do banco, rescisão", kInteiroResc, kTomadoresResc, leitores(9)},
        {"CNAB 240, folha", kInteiro, kTomadores, pagamento(1)},
        {"CNAB 240, todos os tipos", kInteiro, kTomadores, pagamento(0)},
        {"CNAB 240, rescisão", kInteiroResc, kTomadoresResc, pagamento(9)},
        {"holerite Itaú, folha", kInteiro, kTomadores, holerite(1)},
        {"holerite Itaú, rescisão", kInteiroResc, kTomadoresResc, holerite(9)},
        {"leitores do banco, complementar", kInteiroComp, kTomadoresComp, leitores(7)},
        {"CNAB 240, complementar", kInteiroComp, kTomadoresComp, pagamento(7)},
        {"holerite Itaú, complementar", kInteiroComp, kTomadoresComp, holerite(7)},
        {"leitores do banco, intermitente", kInteiroInt, kTomadoresInt, leitores(15)},
        {"CNAB 240, intermitente", kInteiroInt, kTomadoresInt, pagamento(15)},
        {"leitores do banco, complementar do intermitente", kInteiroCompInt, kTomadoresCompInt, leitores(16)},
        {"CNAB 240, complementar do intermitente", kInteiroCompInt, kTomadoresCompInt, pagamento(16)},
        {"itens impressos do holerite", kInteiro, kTomadores, impressos(0)},
        {"itens impressos do holerite, complementar", kInteiroComp, kTomadoresComp, impressos(1)},
        {"totais de outro contrato do CPF", kInteiro, kTomadores, outroContrato},
        {"células de moedas do líquido", kInteiro, kTomadores, moedas},
        {"seleção do cálculo: com folha normal do mês", kInteiro, kTomadores, comFolha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Leitor);
        const std::string inteiro = c.Le(c.Inteiro);
        EXPECT_NE(inteiro, "");
        EXPECT_EQ(c.Le(c.Tomadores), inteiro);
    }
    // The figures themselves, once: the net 3,150.00 - 270.00 - 20.48, the rates as each line
    // has them, the hours and the salary summed.
    EXPECT_EQ(leitores(1)(kTomadores),
              "calc 1 BDLIQUIDO=2859.52 BDSALBASE=3000 BDBINSS=3000 BDBFGTS=3000 BDBIRRF=2730 BDFGTS=240 BDINSS=270;"
              " 100|30|3000 101|15|150 210|9|270 211|7.5|20.48");
    EXPECT_EQ(outroContrato(kTomadores),
              "BDBASEINSSNTER=3000 BDVALORINSSNTER=270 BDBASEIRRFNTER=2730 BDVALORIRRFNTER=20.48 calculado");
}
