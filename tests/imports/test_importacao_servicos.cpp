// The autonomous-services import by stored layout on a real database: both modes with their
// messages, the conversions (decimal and date separators, empty time), the look-ups in order and
// once per key, the file left untouched, the same file as a workbook, and the write all or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "imports/uImportacaoServicosAutonomos.h"
#include "people/uLancamentoServicoTercDBMGR.h"
#include "support/ArquivoTemporario.h"
#include "support/PlanilhaXLSX.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Feeds small text files and a workbook to the autonomous-services import and compares the
// messages and the rows of KRH_BASE_TSERVTERC with what each line should give. The fixture loads
// companies, workers, a city, an activity and two layouts once, and each test starts with the
// entries table empty. A run goes from ImportaTexto, which writes the file, to Importa, which sets
// up a manager and executes it; the test then reads the messages from the returned manager and the
// rows through the pool. Runs inside one test share the table, so later checks pick rows by value
// or delete first.
std::string LeArquivoServ(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ServicosTest : public DbTest {
protected:
    // Runs once for the whole suite, after the base class has prepared the database. The rows are
    // shared by the tests, so a test that changes anything besides KRH_BASE_TSERVTERC would affect
    // those after it.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The rows are chosen so that each look-up can succeed and fail. Company 1 has a
        // cost-centre plan and company 2 has none; worker 6 alone has a PIS, so a line with only
        // that PIS must resolve to 6. The company rows are of 202401 while the services are of
        // March 2024, so the plan must be found from an earlier month. BDTIPOIMPSERV is 1 for the
        // separated layout and 0 for the fixed one, and the separator is stored with blanks around
        // it although the files use a bare ";".
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Um', '11.222.333/0001-81')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Dois', '22.333.444/0001-81')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202401, 'Um', 1)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202401, 'Dois')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 10, 'Obra', 0)",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (5, '123.456.789-01')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (6, '987.654.321-00')",
            "insert into KRH_BASE_TTERC_DOC (BDCODTER, BDPISTER) values (6, '12345678901')",
            "insert into TCIDADE (BDCODCID, BDNOMCID) values (100, 'Blumenau')",
            // the database refuses a service whose note is "falha"
            "create trigger TRG_TESTE_SERV_FALHA for KRH_BASE_TSERVTERC before insert as begin if (new.BDOBSSERV = "
            "'falha') then exception E_KRH_FILTRO_RECUSADO; end",
            "insert into TATVMUNICIPAL (BDCODATVM, BDDESCATVM, BDALIQATVM) values (7, 'Consultoria', 5)",
            // 1: separated by ";"; CPF, PIS, document, dates, time, value, cost centre, city name,
            // activity, ISS, note, CNPJ; lines starting "#" skipped, and an empty prefix ignored
            "insert into KRH_BASE_TCONF_IMP_SERV (BDCODIMPSERV, BDDESCIMPSERV, BDLINHASIGNORAR, BDTIPOIMPSERV, "
            "BDSEPARADORIMPSERV, BDSEPDATA, BDSEPDECIMAL, BDPOSCPFAUT, BDPOSPISAUT, BDPOSNRODOCSERV, BDPOSDATASERV, "
            "BDPOSHORASERV, BDPOSDATAPGTOSERV, BDPOSVALORSERV, BDPOSCCSERV, BDPOSNOMCIDSERV, BDPOSATIVMUNSERV, "
            "BDPOSPERCISSSERV, BDPOSOBSSERV, BDPOSCNPJEMP) values (1, 'Separado', '#' || ascii_char(13) || ascii_char(10) "
            "|| ascii_char(13) || ascii_char(10) || 'TOTAL', 1, ' ; ', '/', ',', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)",
            // 2: fixed positions: worker code 1-3, document 4-8, service date 9-16 (ddmmyyyy with "-"),
            // payment 17-24, value 25-33 ("." decimal), city code 34-36; the end of the CNPJ missing
            "insert into KRH_BASE_TCONF_IMP_SERV (BDCODIMPSERV, BDTIPOIMPSERV, BDSEPDATA, BDSEPDECIMAL, BDPOSCODAUT, "
            "BDPOSCODAUTFIM, BDPOSNRODOCSERV, BDPOSNRODOCSERVFIM, BDPOSDATASERV, BDPOSDATASERVFIM, BDPOSDATAPGTOSERV, "
            "BDPOSDATAPGTOSERVFIM, BDPOSVALORSERV, BDPOSVALORSERVFIM, BDPOSCODCIDSERV, BDPOSCODCIDSERVFIM, BDPOSCNPJEMP, "
            "BDPOSCNPJEMPFIM) values (2, 0, '-', '.', 1, 3, 4, 8, 9, 18, 19, 28, 29, 37, 38, 40, 41, 0)",
        });
    }
    // Only the entries go; the suite's base rows stay. Without this the row counts would depend on
    // the order of the tests.
    void SetUp() override { Script({"delete from KRH_BASE_TSERVTERC"}); }

    // Builds a new manager for each run, so messages and look-up counts start afresh. The manager
    // keeps a pointer to FArq, which belongs to the fixture and outlives the managers held by the
    // tests. prEmp 0 means that no company is given, and the line's CNPJ has to supply it.
    std::unique_ptr<TImportacaoServicosAutonomosDBMgr> Importa(int prLayout, const std::string& prArquivo, int prEmp = 0) {
        FArq.SetText(prArquivo);
        std::unique_ptr<TImportacaoServicosAutonomosDBMgr> m(TImportacaoServicosAutonomosDBMgr::CreateMgr(nullptr));
        m->FCodConfImportacao = prLayout;
        m->GetDadosImp()->FCodEmp = prEmp;
        m->FArquivo = &FArq;
        m->Execute();
        return m;
    }
    std::unique_ptr<TImportacaoServicosAutonomosDBMgr> ImportaTexto(int prLayout, const std::string& prTexto, int prEmp = 0) {
        const std::string p = ArquivoTemporario("ondrel_servicos.csv");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the import opens the file. Binary mode keeps the "\r\n" exactly as the test wrote
        // it.
        std::ofstream(p, std::ios::binary) << prTexto;
        return Importa(prLayout, p, prEmp);
    }
    // Copies the texts in the order they were recorded, so the result can be compared whole where
    // the order matters and stays valid after the manager is replaced.
    static std::vector<std::string> Mensagens(const TImportacaoServicosAutonomosDBMgr& m) {
        std::vector<std::string> r;
        for (int i = 0; i < m.FInconsist.Count(); ++i) r.push_back(m.FInconsist.Item(i).Mensagem);
        return r;
    }
    // Takes a complete SELECT and gives its value as an integer; besides counts, it also serves to
    // read a single column such as BDCODEMP.
    static int Conta(const std::string& s) { return TSQLMGRDoPool()->Connection().QueryValue(s).AsInteger(); }
    TEdit FArq;
};

// Must equal company 1's BDCNPJEMP in the suite's rows, or the lines built with it would be
// refused for an unknown company.
const char* const kCNPJ = "11.222.333/0001-81";

// Builds the 13 columns of layout 1: CPF, PIS, document, service date, time, payment date and
// value, then prResto with cost centre, city, activity, ISS, note and CNPJ. A prResto must
// therefore carry exactly six fields. The default leaves ISS empty, so the rate has to come from
// activity 7.
std::string LinhaServ(const std::string& prCPF, const std::string& prPIS, const std::string& prValor,
                      const std::string& prResto = "10;Blumenau;7;;nota;11.222.333/0001-81") {
    return prCPF + ";" + prPIS + ";NF1;05/03/2024;08:30;10/03/2024;" + prValor + ";" + prResto;
}

}  // namespace

TEST_F(ServicosTest, SeparatedModeChecksLooksUpOnceAndWritesTheEntries) {
    const std::string texto =
        "# cabeçalho\r\n"
        "TOTAL;x\r\n"
        "   \r\n" +
        LinhaServ("123.456.789-01", "", "1.234,56") + "\r\n" +   // by CPF; ISS from the activity
        LinhaServ("", "12345678901", "-10,5", "10;blumenau;0;2,5;;11.222.333/0001-81") + "\r\n" +   // by PIS
        LinhaServ("123.456.789-01", "", "1234.56") + "\r\n" +    // "." is dropped: 123456
        LinhaServ("000.000.000-00", "", "1,00") + "\r\n" +       // unknown worker
        LinhaServ("123.456.789-01", "", "0") + "\r\n" +          // no value
        LinhaServ("123.456.789-01", "", "1,00", "10;Gotham;7;;;11.222.333/0001-81") + "\r\n" +
        LinhaServ("123.456.789-01", "", "1,00", "99;Blumenau;8;;;11.222.333/0001-81") + "\r\n" +
        LinhaServ("123.456.789-01", "", "1,00", "10;Blumenau;0;;;22.333.444/0001-81") + "\r\n" +
        LinhaServ("123.456.789-01", "", "1,00", "10;Blumenau;0;;;99.999.999/0001-99") + "\r\n" +
        "123.456.789-01;;;05/03/2024;;10/03/2024;1,00;0;Blumenau;0;;;" + kCNPJ + "\r\n" +   // no document
        "123.456.789-01;;NF2;05-03-2024;;10/03/2024;1,00;0;Blumenau;0;;;" + kCNPJ + "\r\n" +   // bad date
        "123.456.789-01;;NF3;05/03/2024;;;1,00;0;Blumenau;0;;;" + kCNPJ + "\r\n" +   // no payment date
        "123.456.789-01;;NF4\r\n";                                // fields missing
    auto m = ImportaTexto(1, texto);
    const std::vector<std::string> esperadas = {
        "Não foi possível encontrar o autônomo para o lançamento do serviço. Linha: 7",
        "O valor do serviço não foi informado. Linha: 8",
        "Não foi possível encontrar a cidade para o lançamento do serviço. Linha: 9",
        "Centro de custos/tomador não encontrado. Empresa: 1. Centro de custos/tomador: 99. Linha: 10.",
        "O código de atividade municipal 8 não exite. Linha: 10",
        "Empresa não possui plano de centro de custos informado na competência 03/2024. Empresa: 2.",
        "Não foi possível encontrar a empresa para o lançamento do serviço. Linha: 12",
        "Número do documento do serviço não informado. Linha: 13",
        "A data do serviço não foi informada. Linha: 14",
        "A data de pagamento do serviço não foi informada. Linha: 15",
        "Posição da coluna da data do serviço não existe. Linha: 16",
    };
    const auto msgs = Mensagens(*m);
    // Only presence is checked here, neither the order nor the absence of further messages.
    for (const std::string& e : esperadas)
        EXPECT_NE(std::find(msgs.begin(), msgs.end(), e), msgs.end()) << e;
    TSQLMGRDoPool q;
    q->CommandText("select BDCODEMP, BDCODTER, BDCODSERV, BDVALORSERV, BDPERCISS, BDCODCENTRO, BDCODTPCC, BDCODATVM, "
                   "BDCODCID, BDHORASERV, BDCODTIPO, BDOBSSERV from KRH_BASE_TSERVTERC order by BDVALORSERV",
                   0);
    ASSERT_EQ(q->RecordCount(), 5);   // lines 4, 5, 6, 10 (without cost centre) and 11 (company 2)
    q->First();
    EXPECT_DOUBLE_EQ(q->FieldByName("BDVALORSERV").AsFloat(), -10.5);
    EXPECT_EQ(q->FieldByName("BDCODTER").AsInteger(), 6);
    EXPECT_EQ(q->FieldByName("BDPERCISS").AsCurrency(), Currency(2.5));
    EXPECT_TRUE(q->FieldByName("BDCODATVM").IsNull());
    EXPECT_EQ(q->FieldByName("BDOBSSERV").AsString(), "");
    q->Last();
    EXPECT_DOUBLE_EQ(q->FieldByName("BDVALORSERV").AsFloat(), 123456);
    q->CommandText("select * from KRH_BASE_TSERVTERC where BDVALORSERV = 1234.56", 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDPERCISS").AsCurrency(), Currency(5)) << "the activity's rate";
    EXPECT_EQ(q->FieldByName("BDCODCENTRO").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("BDCODTPCC").AsInteger(), 10);
    EXPECT_EQ(q->FieldByName("BDCODCID").AsInteger(), 100);
    EXPECT_EQ(q->FieldByName("BDCODTIPO").AsInteger(), 256);
    EXPECT_EQ(TimeToStr(q->FieldByName("BDHORASERV").AsDateTime()), "08:30:00");
    EXPECT_EQ(q->FieldByName("BDOBSSERV").AsString(), "nota");
    EXPECT_EQ(Conta("select count(distinct BDCODSERV) from KRH_BASE_TSERVTERC where BDCODTER = 5 and BDCODEMP = 1"), 3);
    // each key once: CNPJ x3, CPF x2, PIS, city x2, plan x2 (two companies), cost centre x2, activity x2
    EXPECT_EQ(m->GetDadosImp()->QtdeConsultas(), 14);
    // the company given to the reader wins over the file's CNPJ
    m = ImportaTexto(1, LinhaServ("123.456.789-01", "", "3,00", "0;Blumenau;0;;;99.999.999/0001-99") + "\r\n", 2);
    // The CNPJ in this line matches no company, so the row can only have come from the 2 passed
    // in. The value 3 sets it apart from the rows of the first run, which are still in the table.
    EXPECT_EQ(Conta("select BDCODEMP from KRH_BASE_TSERVTERC where BDVALORSERV = 3"), 2);
}

TEST_F(ServicosTest, DecimalAndDateConversions) {
    struct Caso {
        std::string Texto, Sep;
        bool Ok;
        Currency Valor;
    };
    // With "," as the decimal separator a "." is dropped as a thousands mark, but with "." a ","
    // makes the text invalid. Currency holds four decimals, so 12,34567 rounds to 12.3457. A
    // second separator, letters and an empty text are all refused rather than read as zero.
    const std::vector<Caso> casos = {
        {"1.234,56", ",", true, Currency(1234.56)}, {"1234.56", ".", true, Currency(1234.56)},
        {"1.234,56", ".", false, Currency(0)},      {"-0,5", ",", true, Currency(-0.5)},
        {"12,34567", ",", true, Currency(12.3457)}, {"1,2,3", ",", false, Currency(0)},
        {"abc", ",", false, Currency(0)},           {"", ",", false, Currency(0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto + " sep " + c.Sep);
        Currency v(0);
        EXPECT_EQ(LeDecimalServico(c.Texto, c.Sep, v), c.Ok);
        // The value is compared only on success; what v holds after a refusal is not part of what
        // is tested.
        if (c.Ok) { EXPECT_EQ(v, c.Valor); }
    }
    TDateTime d;
    // The text is read as day, month, year with the layout's separator. A well-formed date that
    // does not exist, such as 31 February, must be refused and not rolled over into March.
    EXPECT_TRUE(LeDataServico("05-03-2024", "-", d));
    EXPECT_EQ(DateToStr(d), "05/03/2024");
    EXPECT_FALSE(LeDataServico("31/02/2024", "/", d));
}

TEST_F(ServicosTest, FixedModeWithItsConfigurationErrorsAndAnEmptyTime) {
    //                  cod doc   data      pgto      valor    cid
    const std::string l = std::string("005") + "NF-1 " + "05-03-2024" + "10-03-2024" + "  1234.56" + "100";
    auto m = ImportaTexto(2, l + "\r\n");
    EXPECT_EQ(Mensagens(*m),
              (std::vector<std::string>{
                  "Posição final do CNPJ da empresa não foi informada na configuração de importação dos serviços.",
                  "Não foi possível encontrar a empresa para o lançamento do serviço. Linha: 1"}));
    // the file gave no company: the line goes on only when the reader has one
    m = ImportaTexto(2, l + "\r\n", 1);
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TSERVTERC where BDVALORSERV = 1234.56 and BDNRDOC = 'NF-1 '"), 1)
        << (m->FInconsist.Count() ? m->FInconsist.Item(0).Mensagem : "");
    // Layout 2 has no position for the time, so midnight is stored. The query has no condition and
    // relies on the first run having written nothing, which leaves a single row.
    EXPECT_EQ(TimeToStr(TSQLMGRDoPool()->Connection().QueryValue("select BDHORASERV from KRH_BASE_TSERVTERC").AsDateTime()),
              "00:00:00");
    // no layout of that code: one error, nothing read
    m = ImportaTexto(9, l);
    EXPECT_EQ(Mensagens(*m), std::vector<std::string>{"Configuração para importação dos serviços não existe."});
    // a missing file
    m = Importa(1, "/nao/existe.csv");
    EXPECT_EQ(Mensagens(*m), std::vector<std::string>{"Arquivo \"/nao/existe.csv\" não existe."});
}

TEST_F(ServicosTest, InputUnchangedWorkbookAlikeAndWriteAllOrNothing) {
    // a LibreOffice CSV: byte-order mark and a note broken over two lines inside quotes
    const std::string texto = "\xEF\xBB\xBF" + LinhaServ("123.456.789-01", "", "1,00", "0;Blumenau;0;;\"duas\nlinhas\";" +
                                                              std::string(kCNPJ)) +
                              "\r\n" + LinhaServ("123.456.789-01", "", "2,00") + "\r\n";
    // The first record's note contains a bare "\n" inside quotes, while the records themselves end
    // in "\r\n". The reader has to join the two physical lines into one record.
    const std::string p = ArquivoTemporario("ondrel_servicos_lo.csv");
    std::ofstream(p, std::ios::binary) << texto;
    auto m = Importa(1, p);
    EXPECT_EQ(LeArquivoServ(p), texto) << "the input is never rewritten";
    // Two records, not three: a break inside quotes must not end the line. The check after it
    // expects that break to be stored as a blank.
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TSERVTERC"), 2);
    EXPECT_EQ(TSQLMGRDoPool()->Connection().QueryValue("select BDOBSSERV from KRH_BASE_TSERVTERC where BDVALORSERV = 1").AsString(),
              "duas linhas");

    // the same lines as a workbook: the same entries, and no CSV left beside it
    Script({"delete from KRH_BASE_TSERVTERC"});
    const std::string x = ArquivoTemporario("ondrel_servicos.xlsx");
    // Clears what an earlier run may have left, so that the check for a stray CSV below speaks
    // only of this import. Removing a file that is not there is no error.
    std::filesystem::remove(ArquivoTemporario("ondrel_servicos.CSV"));
    // Both rows follow the 13 columns of layout 1, whose positions serve as column numbers here.
    // The second leaves the time empty.
    EscrevePlanilhaXLSX(x, {{"123.456.789-01", "", "NF1", "@05/03/2024", "08:30", "@10/03/2024", "1,00", "0", "Blumenau",
                             "0", "", "", kCNPJ},
                            {"123.456.789-01", "", "NF1", "@05/03/2024", "", "@10/03/2024", "2,00", "10", "Blumenau", "7",
                             "", "nota", kCNPJ}});
    // Taken after the workbook is written and before the import, as the reference for the
    // byte-by-byte comparison below.
    const std::string antes = LeArquivoServ(x);
    m = Importa(1, x);
    EXPECT_EQ(m->FInconsist.CountErros(), 0) << (m->FInconsist.Count() ? m->FInconsist.Item(0).Mensagem : "");
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TSERVTERC"), 2);
    EXPECT_EQ(LeArquivoServ(x), antes);
    EXPECT_FALSE(std::filesystem::exists(ArquivoTemporario("ondrel_servicos.CSV")));

    // a row the database refuses in the middle of the file: nothing stays
    Script({"delete from KRH_BASE_TSERVTERC"});
    // Only the second row carries the note that the trigger refuses; the first and third would be
    // accepted on their own.
    m = ImportaTexto(1, LinhaServ("123.456.789-01", "", "1,00") + "\r\n" +
                            LinhaServ("123.456.789-01", "", "2,00", "0;Blumenau;0;;falha;" + std::string(kCNPJ)) +
                            "\r\n" + LinhaServ("123.456.789-01", "", "3,00") + "\r\n");
    // Stops the test if there is no error, because the next check reads item 0.
    ASSERT_EQ(m->FInconsist.CountErros(), 1);
    // rfind with position 0 tests for a prefix; the text after it comes from the failure itself
    // and is left unchecked.
    EXPECT_EQ(m->FInconsist.Item(0).Mensagem.rfind("Erro ao gravar os serviços importados: ", 0), 0u);
    // Zero shows that the good rows with values 1,00 and 3,00 are undone together with the refused
    // one.
    EXPECT_EQ(Conta("select count(*) from KRH_BASE_TSERVTERC"), 0);
}
