// The eSocial data spreadsheet import: the value checks, the conversions, the statement of each
// target row compared and run on the schema, the headings and sections in any letter case, the
// city, country and job-function look-ups, and the run as one transaction.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "esocial/uImportacaoDadosESocialDBMgr.h"
#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// UTF-8 text of the Basic Multilingual Plane as UTF-16 LE bytes.
std::string Utf16LE(const std::string& prUtf8) {
    std::string r;
    for (size_t i = 0; i < prUtf8.size();) {
        const unsigned char b = static_cast<unsigned char>(prUtf8[i]);
        // Worked example: "Ô" is the bytes C3 94. C3 lies between C0 and DF, so its low bits give
        // 3, and (3 << 6) | 14 hex makes D4, written as D4 00. Sequences of four bytes are not
        // decoded; text of the Basic Multilingual Plane has none.
        unsigned cp = b;
        size_t n = 1;
        if (b >= 0xE0) {
            cp = b & 0x0F;
            n = 3;
        } else if (b >= 0xC0) {
            cp = b & 0x1F;
            n = 2;
        }
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(prUtf8[i + k]) & 0x3F);
        r += char(cp & 0xFF);
        r += char(cp >> 8);
        i += n;
    }
    return r;
}

const char* const kSucesso = "Importação da planilha de dados do ^eSocial realizada com sucesso!";
// The company's name holds " - " itself, so the code 12 has to be taken from the front and the
// date from the end to leave "ACME - X". The date gives the spreadsheet's month, 202403, which
// decides the rows in force in the tests below.
const char* const kCabecalho = "12 - ACME - X - 15/03/2024;;;;;;";

class PlanilhaESocial : public DbTest {
protected:
    // GoogleTest runs this once for the whole fixture and not once per test, so the tests share
    // these rows.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Several tables hold one row at 202001 and one at 202402. For a spreadsheet of 202403 the
        // second is the one in force, and the first shows whether a correction reached too far
        // back. Company 13 has no row in KRH_BASE_TEMPVINC and so no plan of functions. The city
        // names differ in accents and case, and "São José" exists in SC while SP has the longer
        // "SAO JOSE DOS CAMPOS".
        Script({"insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
                "insert into TUF (BDCODUF, BDSIGLAUF) values (42, 'SC')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (100, 'São Paulo', 35, 3550308)",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (101, 'São José', 42, 4216602)",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (102, 'SAO JOSE DOS CAMPOS', 35, 3549904)",
                "insert into TPAIS (BDCODPAIS, BDDESCPAIS) values (105, 'Brasil')",
                "insert into TPAIS (BDCODPAIS, BDDESCPAIS) values (23, 'Alemanha')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (12, 'ACME - X')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (13, 'SEM PLANO')",
                "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (12, 202001, 1)",
                "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 1, 'Auxiliar de Produção')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (12, 7, 'JOAO')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (12, 7, 202001, 'JOAO')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (12, 7, 202402, 'JOAO')",
                "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL) values (12, 7)",
                "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAISRES) values (12, 7, 23)",
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                "values (12, 7, '2020-01-01', 1, 1)",
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                "values (12, 7, '2024-01-01', 1, 1)",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (12, 7, 2)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN) values (12, 7, 2, 202001)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN) values (12, 7, 2, 202402)",
                "insert into TTERCEIRO (BDCODTER) values (7)",
                "insert into TTERCEIRO_RH (BDCODTER) values (7)",
                "insert into KRH_BASE_TTERC_DOC (BDCODTER) values (7)",
                "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (7, 3)",
                "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN) values (7, 3, 202402)",
                "insert into KRH_BASE_TTERC_REF (BDCODTER, BDREFTERC) values (7, 202001)",
                "insert into KRH_BASE_TTERC_REF (BDCODTER, BDREFTERC) values (7, 202402)"});
    }
    // A new manager is created for each test and wired to the fixture's edit, from which it takes
    // the file path, and to the list in which it reports rejected values.
    void SetUp() override {
        LimpaDialogosRegistrados();
        FPasta = std::filesystem::temp_directory_path() / ("ondrel-planilha-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FPasta);
        FImp = TImportacaoDadosESocialDBMgr::CreateMgr(&FDono);
        FImp->FArquivo = &FEdit;
        FImp->SetInconsistencias_QEV(&FLista);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    // Writes the lines (Windows-1252 unless the bytes are given) and imports them.
    void Importa(const std::vector<std::string>& prLinhas) {
        std::string texto;
        for (const std::string& l : prLinhas) texto += l + "\r\n";
        // The literals of these tests are UTF-8. The converted bytes carry no mark, so the
        // importer has to take unmarked text as Windows-1252.
        ImportaBytes(Utf8ToWin1252(texto));
    }
    // The dialogs are cleared just before Execute, so that UltimoDialogo speaks of this run. The
    // stream is a temporary, closed at the end of its statement, so the bytes are on disk before
    // the import opens the file.
    void ImportaBytes(const std::string& prBytes) {
        const std::string arq = (FPasta / "planilha.csv").string();
        std::ofstream(arq, std::ios::binary) << prBytes;
        FEdit.SetText(arq);
        LimpaDialogosRegistrados();
        FImp->Execute();
    }
    std::string UltimoDialogo() const {
        return DialogosRegistrados().empty() ? std::string() : DialogosRegistrados().back().Texto;
    }
    std::vector<std::string> Erros() const {
        std::vector<std::string> r;
        for (const auto& i : FLista) r.push_back(i.Mensagem);
        return r;
    }
    // Reads the first field of the first row. A query without rows gives "<nenhuma>", so a missing
    // row cannot be mistaken for an empty or null field.
    static std::string Valor(const std::string& prSQL) {
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        return q->Eof() ? std::string("<nenhuma>") : q->GetInstanceFactory()->Fields(0).AsString();
    }

    TComponent FDono{nullptr};
    TEdit FEdit;
    TInconsistencias_QEV FLista;
    TImportacaoDadosESocialDBMgr* FImp = nullptr;
    std::filesystem::path FPasta;
};

TEST_F(PlanilhaESocial, TreatmentCodesAcceptTheirValuesOnly) {
    // Many values sit at the edge of what a code takes. Under 3, 30/12/1899 is day zero of
    // TDateTime and is refused while the next day passes, and day and month need two digits. Under
    // 6 a masked CPF of 11 digits passes and 10 digits do not; 18 wants the 14 of a CNPJ. Under 26
    // the decimal sign is a comma and the number must be above zero. The code 265 takes "M" as 9
    // does, 9 being its low byte.
    struct {
        int Tratamento;
        const char* Valor;
        bool Aceito;
    } casos[] = {
        {0, "qualquer coisa", true}, {7, "", true}, {31, "x", true}, {1, "a", true}, {1, "J", true}, {1, "B", false},
        {2, "mec", true}, {2, "LEI", true}, {2, "SUS", false}, {3, "05/03/2021", true}, {3, "31/12/1899", true},
        {3, "30/12/1899", false}, {3, "05/03/2021 10:30", true}, {3, "31/02/2021", false}, {3, "2021-03-05", false},
        {3, "5/3/2021", false}, {4, "1", true}, {4, "0", false}, {4, "x", false}, {5, "  ", false}, {5, " a ", true},
        {6, "123.456.789-01", true}, {6, "1234567890", false}, {8, "123.45678.90-1", true}, {8, "123456789", false},
        {9, "f", true}, {9, "X", false}, {10, "5", true}, {10, "6", false}, {10, "-1", false}, {11, "6", true},
        {12, "13", true}, {12, "14", false}, {14, "sp", true}, {14, "ex", true}, {14, "XX", false}, {16, "6", true},
        {17, "0", false}, {17, "4", true}, {18, "11.222.333/0001-81", true}, {18, "123.456.789-01", false},
        {20, "n", true}, {20, "x", false}, {21, "2", true}, {23, "3", false}, {26, "1234,56", true},
        {26, "0,00", false}, {26, "1.5", false}, {26, "abc", false}, {27, "4", true}, {28, "0", false},
        {28, "3", true}, {29, "1", true}, {29, "2", false}, {30, "4", true}, {19, "1", false}, {24, "1", false},
        {25, "x", false}, {32, "1", false}, {255, "1", false}, {256 + 9, "M", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Tratamento) + " '" + c.Valor + "'");
        EXPECT_EQ(FImp->VerificaCampoValido(c.Tratamento, c.Valor), c.Aceito);
    }
}

TEST_F(PlanilhaESocial, ValueConversions) {
    // The literal has the month first because Firebird reads a date written with slashes as
    // month/day/year; passed through unchanged, 05/03/2021 would be stored as 3 May.
    EXPECT_EQ(TImportacaoDadosESocialDBMgr::fTrataDatas("05/03/2021"), "'03/05/2021'");
    EXPECT_EQ(TImportacaoDadosESocialDBMgr::MascaraCPF("12345678901"), "'123.456.789-01'");
    // Input that is already masked gives the same text as the bare digits, so a value is not
    // masked twice. The stored PIS ends in ".1" even when the spreadsheet brings "-1".
    EXPECT_EQ(TImportacaoDadosESocialDBMgr::MascaraCPF("123.456.789-01"), "'123.456.789-01'");
    EXPECT_EQ(TImportacaoDadosESocialDBMgr::MascaraPIS("12345678901"), "'123.45678.90.1'");
    EXPECT_EQ(TImportacaoDadosESocialDBMgr::MascaraPIS("123.45678.90-1"), "'123.45678.90.1'");
}

// One line of each target row under lower-case headings, in both layouts, compared and run.
TEST_F(PlanilhaESocial, EachStatementFormComparedAndRunOnTheSchema) {
    Competencia c(202403);
    // After a leading empty field a data line holds the caption, a second caption, the value, an
    // x, the inconsistency code, the treatment code and a last number: in
    // ";CPF;;123.456.789-01;x;21;6;0" code 21 picks the column and 6 the check. The second layout
    // moves the caption one field on and leaves the value in place. Heading lines set the person,
    // dependant, partner, process or certificate for the lines after them, so moving a line
    // changes its statement: code 3 sets the number under "processo" and writes nothing under the
    // renewal request.
    Importa({kCabecalho,
             "Relatório de inconsistências;",
             "inconsistências: dados dos trabalhadores;",
             ";colaborador: 7 - JOÃO D'ÁVILA;;;;;;",
             ";CPF;;123.456.789-01;x;21;6;0",
             ";;Data de nascimento;05/03/2021;x;27;3;0",
             ";Nome da mãe;;Maria D'Ávila;x;32;0;0",
             ";Sexo;;f;x;112;9;0",
             ";Horas semanais;;44,5;x;106;26;0",
             ";DEPENDENTE: 2 - ANA;;;;;;",
             ";CPF do dependente;;11122233344;x;77;6;0",
             ";UF da CTPS;;sp;x;36;14;0",
             ";Natureza do estágio;;1;x;182;0;0",
             ";CNPJ da instituição;;11.222.333/0001-81;x;185;0;0",
             ";CEP do agente;;01001-000;x;192;0;0",
             ";Função;;auxiliar de producao;x;93;0;0",
             ";Salário base;;1234,56;x;94;26;0",
             ";CBO;;123456;x;171;0;0",
             ";Cidade no exterior;;Lisboa;x;59;0;0",
             ";Autônomo: 7 - PEDRO;;;;;;",
             ";PIS;;123.45678.90-1;x;22;8;0",
             ";Estado civil;;1;x;25;10;0",
             ";Endereço;;Rua A;x;62;0;0",
             ";dependente: 3 - LIA;;;;;;",
             ";Nascimento do dependente;;01/02/2010;x;76;3;0",
             ";sócio responsável: 4 - SÓCIO;;;;;;",
             ";Telefone;;1133334444;x;14;0;0",
             ";Nome do sócio;;Sócio Novo;x;12;0;0",
             "outras inconsistências;;;",
             ";processo: 55;;;;;;",
             ";Número do processo;;0001234-56.2020;x;3;0;0",
             ";Nível;;j;x;2;1;0",
             ";CERTIFICADO: 8;;;;;;",
             ";Número do certificado;;C-1;x;5;0;0",
             ";Órgão responsável;;mec;x;4;2;0",
             ";PEDIDO DE RENOVAÇÃO: 9;;;;;;",
             ";Data do DOU;;10/11/2023;x;10;3;8",
             ";Alíquota RAT;;2;x;1;26;0",
             ";;Linha ignorada;1;x;3;0;0"});
    // The statements follow the order of the spreadsheet, and one line may give two. The
    // employee's CPF goes to two tables, Lisboa is inserted as a city and then referred to, and
    // the autonomous worker's PIS first makes sure of a month row. In the last two pairs the order
    // matters, because the update relies on the row that the insert provides.
    const std::vector<std::string> esperado = {
        "update krh_emp_tcolcon set bdcpfcol = '123.456.789-01' where bdcodemp = 12 and bdcodcol = 7;",
        "update krh_emp_tcolcon_doc set bdcpfcol = '123.456.789-01' where bdcodemp = 12 and bdcodcol = 7;",
        "update krh_emp_tcolcon set bddatanasccol = '03/05/2021' where bdcodemp = 12 and bdcodcol = 7;",
        "update krh_emp_tcol_parent set bdnommaecol = 'Maria D''Ávila' where bdcodemp = 12 and bdcodcol = 7;",
        "update krh_emp_tcolcon set bdsexocol = 0 where bdcodemp = 12 and bdcodcol = 7;",
        "update krhf_emp_tcol_calc calc set bdhorassemanaiscol = 44.5 where bdcodemp = 12 and bdcodcol = 7 and "
        "bdrefcol >= (select bdrefcol from vw_tcolcon_ref_atual ref where ref.bdcodemp = calc.bdcodemp and "
        "ref.bdcodcol = calc.bdcodcol);",
        "update krh_emp_tdep_ref dep set bdcpfdpn = '111.222.333-44' where bdcodemp = 12 and bdcodcol = 7 and bdcoddpn = 2 "
        "and bdrefdpn >= (select bdrefdpn from vw_krh_emp_tdep_ref ref where ref.bdcodemp = dep.bdcodemp and "
        "ref.bdcodcol = dep.bdcodcol and ref.bdcoddpn = dep.bdcoddpn);",
        "update krh_emp_tcolcon set bdcoduf = (select bdcoduf from tuf where bdsiglauf = 'SP') where bdcodemp = 12 "
        "and bdcodcol = 7;",
        "update krh_emp_tcolcon_estagio est set bdnatest = 1 where bdcodemp = 12 and bdcodcol = 7 and bdcodest = "
        "(select bdcodest from vw_krh_emp_tcolcon_estag_atual where bdcodemp = est.bdcodemp and bdcodcol = "
        "est.bdcodcol);",
        "update krh_base_tinst_estagio set bdcnpjinstest = '11.222.333/0001-81' where bdcodinstest = (select "
        "bdcodinstest from vw_krh_emp_tcolcon_estag_atual where bdcodemp = 12 and bdcodcol = 7);",
        "update krh_base_tagente_estagio set bdcepagenteest = '01001-000' where bdcodagenteest = (select "
        "bdcodagenteest from vw_krh_emp_tcolcon_estag_atual where bdcodemp = 12 and bdcodcol = 7);",
        "update krh_emp_tcol_vincdia set bdcodtfuc = 1 where bdcodemp = 12 and bdcodcol = 7 and bddatacol >= (select "
        "bddatacol from vw_krh_emp_tcol_vincdia where bdcodemp = 12 and bdcodcol = 7);",
        "update krh_emp_tcolcon_calcdia calc set bdsalbasecol = 1234.56 where bdcodemp = 12 and bdcodcol = 7 and "
        "bddatacol >= (select bddatacol from vw_tcolcon_dia_atual ref where ref.bdcodemp = calc.bdcodemp and "
        "ref.bdcodcol = calc.bdcodcol);",
        "update krh_funcoes_tfuc tfuc set bdcodcbo = 123456 where exists(select 1 from vw_krh_emp_tcol_vincdia vd "
        "where vd.bdcodemp = 12 and vd.bdcodcol = 7 and vd.bdcodplafuc = tfuc.bdcodplafuc and vd.bdcodtfuc = "
        "tfuc.bdcodtfuc);",
        "insert into tcidade (bdcodcid, bdcoduf, bdnomcid, bdcodpais) select 0, 29, 'Lisboa', hist.bdcodpaisres from "
        "krh_emp_tcol_hist hist where (hist.bdcodpaisres <> 30 and coalesce('Lisboa', '') <> '' and not "
        "exists(select bdcodcid from tcidade cid where cid.bdnomcid = 'Lisboa') and bdcodemp = 12 and bdcodcol = 7);",
        "update krh_emp_tcolcon_cad cad set bdcodcid = (select bdcodcid from tcidade where bdnomcid =  'Lisboa') "
        "where bdcodemp = 12 and bdcodcol = 7 and bdrefcol >= (select bdrefcol from vw_krh_emp_tcolcon_cad ref where "
        "ref.bdcodemp = cad.bdcodemp and ref.bdcodcol = cad.bdcodcol);",
        "insert into krh_base_tterc_docref (bdcodter, bdrefterc) select 7, 202403 from rdb$database where not "
        "exists(select 1 from krh_base_tterc_docref x where x.bdcodter = 7 and x.bdrefterc <= 202403);",
        "update krh_base_tterc_docref set bdpister = '123.45678.90.1' where bdcodter = 7 and bdrefterc >= (select "
        "max(x.bdrefterc) from krh_base_tterc_docref x where x.bdcodter = 7 and x.bdrefterc <= 202403);",
        "update krh_base_tterc_ref set bdestcivter = 1 where bdcodter = 7 and bdrefterc >= (select bdrefcol from "
        "vw_krh_base_tterc_ref where bdcodcol = 7);",
        "update tterceiro_ref set bdendter = 'Rua A' where bdcodter = 7 and bdrefemp >= (select bdrefcol from "
        "vw_krh_base_tterc_ref where bdcodcol = 7);",
        "update krh_base_tterc_tdep_ref dep set bddatanascdpnterc = '02/01/2010' where bdcodter = 7 and bdcoddpnterc = 3 "
        "and bdrefdpn >= (select bdrefdpn from vw_krh_base_tterc_tdep_ref ref where ref.bdcodter = dep.bdcodter and "
        "ref.bdcoddpnterc = dep.bdcoddpnterc);",
        "update empresas_tsoc set bdtelressoc = '1133334444' where bdcodemp = 12 and bdcodsoc = 4;",
        "update empresas_tsoc_ref set bdnomsoc = 'Sócio Novo' where bdcodemp = 12 and bdcodsoc = 4 and bdrefsoc = "
        "202403;",
        "update krh_emp_tprocessos set bdnumprocesso = '0001234-56.2020' where bdcodemp = 12 and bdcodprocesso = 55;",
        "update krh_emp_tprocessos set bdnivelprocesso = 1 where bdcodemp = 12 and bdcodprocesso = 55;",
        "update tempresas_isencoes set bdnumcertificado = 'C-1' where bdcodemp = 12 and bdcodisencao = 8;",
        "update torgao_resp_esocial set bdsigla = 'MEC' where bdcodoresp = (select bdcodoresp from tempresas_isencoes "
        "where bdcodemp = 12 and bdcodisencao = 8);",
        "update tempresas_ren_isencoes set bddtdou = '11/10/2023' where bdcodemp = 12 and bdcodisencao = 8 and "
        "bdCODRENISENCAO = 9;",
        "update krh_base_tfpas_terceiros set bdperterc = 2 where bdcodfpasterc = (select bdcodfpasterc from "
        "vw_krhf_base_tempgps where bdcodemp = 12); "};
    EXPECT_EQ(FImp->GetEmpresaPlanilha(), 12);
    EXPECT_EQ(FImp->GetNomeEmpresa(), "ACME - X");
    EXPECT_EQ(FImp->GetCompetenciaPlanilha(), 202403);
    // The texts are compared exactly, so even the double blank before 'Lisboa' and the blank after
    // the last semicolon count. The conversions show here too: Sexo "f" becomes 0, Nível "j"
    // becomes 1, "sp" becomes 'SP' and 1234,56 becomes 1234.56.
    EXPECT_EQ(FImp->GetScriptImportacao(), esperado);
    EXPECT_TRUE(Erros().empty()) << (Erros().empty() ? "" : Erros()[0]);
    EXPECT_EQ(UltimoDialogo(), kSucesso);
    // The queries from here on check the rows themselves, since an update can run without error
    // and still touch none.
    EXPECT_EQ(Valor("select bdcpfcol from krh_emp_tcolcon_doc where bdcodemp = 12 and bdcodcol = 7"), "123.456.789-01");
    // Month 3 shows that the literal '03/05/2021' was read as 5 March and not as 3 May.
    EXPECT_EQ(Valor("select extract(month from bddatanasccol) from krh_emp_tcolcon where bdcodcol = 7"), "3");
    EXPECT_EQ(Valor("select bdsexocol from krh_emp_tcolcon where bdcodcol = 7"), "0");
    // The dependant's rows from the one in force on.
    EXPECT_EQ(Valor("select list(coalesce(bdcpfdpn, '-'), ',') from (select bdcpfdpn from krh_emp_tdep_ref "
                    "where bdcodcol = 7 and bdcoddpn = 2 order by bdrefdpn)"),
              "-,111.222.333-44");
    EXPECT_EQ(Valor("select extract(month from bddatanascdpnterc) from krh_base_tterc_tdep_ref where bdcodter = 7"), "2");
    EXPECT_EQ(Valor("select bdcoduf from krh_emp_tcolcon where bdcodcol = 7"), "35");
    // The worker had no documents by month: a row at the spreadsheet's month holds the PIS.
    EXPECT_EQ(Valor("select bdrefterc || ' ' || bdpister from krh_base_tterc_docref where bdcodter = 7"),
              "202403 123.45678.90.1");
    // Only the worker's rows from the one in force at the spreadsheet's month on.
    EXPECT_EQ(Valor("select list(coalesce(bdestcivter, -1), ',') from (select bdestcivter from krh_base_tterc_ref "
                    "where bdcodter = 7 order by bdrefterc)"),
              "-1,1");
    EXPECT_EQ(Valor("select bdcodcbo from krh_funcoes_tfuc where bdcodplafuc = 1 and bdcodtfuc = 1"), "123456");
    // The registration rows from the one in force on, where the address is kept.
    EXPECT_EQ(Valor("select list(iif(bdcodcid is null, 'n', 's'), ',') from (select bdcodcid from "
                    "krh_emp_tcolcon_cad where bdcodcol = 7 order by bdrefcol)"),
              "n,s");
    // 23 is the worker's country of residence in KRH_EMP_TCOL_HIST, copied by the insert that made
    // Lisboa.
    EXPECT_EQ(Valor("select c.bdcodpais from tcidade c join vw_krh_emp_tcolcon_cad e on e.bdcodcid = c.bdcodcid "
                    "where e.bdcodcol = 7 and c.bdnomcid = 'Lisboa'"),
              "23");
}

// An autonomous worker's documents and sex and race are kept by month: a correction writes the
// row in force at the spreadsheet's month and the later ones, making that row when there is none,
// and the month's view (the one the eSocial loaders read) then shows every corrected value.
TEST_F(PlanilhaESocial, AutonomousDocumentsAndPhysicalDataLandInTheirMonthRows) {
    // Worker 8 covers both situations for a spreadsheet of 202403: the documents have a row in
    // force, that of 202402, while the physical data starts at 202501, after the spreadsheet's
    // month, so a row has to be made for it.
    Script({"insert into TTERCEIRO (BDCODTER) values (8)",
            "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDRGTER) values (8, 202001, 'RG-OLD')",
            "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDRGTER) values (8, 202402, 'RG-OLD')",
            "insert into KRH_BASE_TTERC_FISREF (BDCODTER, BDREFTERC, BDSEXOTER) values (8, 202501, 0)"});
    Importa({kCabecalho, "", ";Autônomo: 8 - LUIZ;", ";RIC;;RIC-1;x;37;0;0", ";Órgão do RIC;;SSP;x;133;0;0",
             ";Emissão do RIC;;01/02/2020;x;39;3;0", ";RG;;12.345;x;40;0;0", ";RNE;;V123;x;43;0;0",
             ";Órgão do RNE;;PF;x;44;0;0", ";Emissão do RNE;;02/03/2019;x;45;3;0", ";OC;;OC-9;x;46;0;0",
             ";Órgão da OC;;CRA;x;47;0;0", ";Emissão da OC;;04/05/2018;x;48;3;0", ";Validade da OC;;31/12/2030;x;49;3;0",
             ";CTPS;;12345;x;34;0;0", ";Série;;001;x;35;0;0", ";UF da CTPS;;sc;x;36;14;0", ";CNH;;987;x;50;0;0",
             ";Órgão da CNH;;DETRAN;x;51;0;0", ";Emissão da CNH;;05/06/2017;x;52;3;0",
             ";Vencimento da CNH;;10/10/2028;x;53;3;0", ";Sexo;;M;x;23;9;0", ";Raça;;2;x;113;0;0",
             ";Mãe;;Ana D'Arc;x;32;0;0", ";Pai;;José;x;122;0;0"});
    ASSERT_TRUE(Erros().empty()) << Erros()[0];
    ASSERT_EQ(UltimoDialogo(), kSucesso);
    const std::vector<std::string>& sc = FImp->GetScriptImportacao();
    // The 18 document lines and the 2 physical ones give an insert and an update each, and mother
    // and father give one statement each: 42 in all. This is an ASSERT because the checks below
    // index into the script.
    ASSERT_EQ(sc.size(), 2u * 20 + 2);
    // For these documents the insert adds nothing, as the row of 202402 fails the "not exists". It
    // has to come before the update all the same: with no row at or before 202403 the max() there
    // would be null and the update would touch nothing.
    EXPECT_EQ(sc[0], "insert into krh_base_tterc_docref (bdcodter, bdrefterc) select 8, 202403 from rdb$database where "
                     "not exists(select 1 from krh_base_tterc_docref x where x.bdcodter = 8 and x.bdrefterc <= 202403);");
    EXPECT_EQ(sc[1], "update krh_base_tterc_docref set bdnumriccol = 'RIC-1' where bdcodter = 8 and bdrefterc >= (select "
                     "max(x.bdrefterc) from krh_base_tterc_docref x where x.bdcodter = 8 and x.bdrefterc <= 202403);");
    // 42 - 3 is index 39, the last of the 40 month statements and the update for Raça; the two
    // after it belong to the parents.
    EXPECT_EQ(sc[sc.size() - 3], "update krh_base_tterc_fisref set bdracacorter = 2 where bdcodter = 8 and bdrefterc >= "
                                 "(select max(x.bdrefterc) from krh_base_tterc_fisref x where x.bdcodter = 8 and "
                                 "x.bdrefterc <= 202403);");
    // The parents' names are not kept by month, so one statement matched on the worker's code
    // makes the row or completes it. The father's line leaves in place the mother's name written
    // by the line before.
    EXPECT_EQ(sc.back(), "update or insert into krh_base_tterc_parent (bdcodter, bdnomepaiter) values (8, 'José') "
                         "matching (bdcodter);");

    TSQLMGRDoPool q;
    // A USER_SESSION variable belongs to the connection, so the setting and the query on the view
    // have to go through the same q.
    q->CommandText("select rdb$set_context('USER_SESSION', 'W_ANOMES', '202403') from rdb$database", 0);
    // In SQL a null joined with || makes the whole text null, so a single value missing from the
    // view is enough to fail the comparison.
    q->CommandText("select bdnumriccol || '|' || bdorgaoriccol || '|' || bddataemiriccol || '|' || bdrgter || '|' || "
                   "bdnumrnecol || '|' || bdorgaornecol || '|' || bddataemirnecol || '|' || bdnumoccol || '|' || "
                   "bdorgaooccol || '|' || bddataemioccol || '|' || bddatavaloccol || '|' || bdctpster || '|' || "
                   "bdseriectpster || '|' || bdcodufctps || '|' || bdcnhter || '|' || bdorgaocnh || '|' || "
                   "bddataemicnh || '|' || bdvenccnhter || '|' || bdsexoter || '|' || bdracacor "
                   "from vw_krh_base_tterc_ref where bdcodter = 8",
                   0);
    const std::string visto = q->GetInstanceFactory()->Fields(0).AsString();
    // Setting null removes the variable; otherwise later queries on this connection would still
    // find 202403 in it.
    q->CommandText("select rdb$set_context('USER_SESSION', 'W_ANOMES', null) from rdb$database", 0);
    // The day-first dates of the spreadsheet come back in ISO order, 01/02/2020 as 2020-02-01.
    // "sc" has become 42, its code in TUF, and the sex "M" has become 1.
    EXPECT_EQ(visto, "RIC-1|SSP|2020-02-01|12.345|V123|PF|2019-03-02|OC-9|CRA|2018-05-04|2030-12-31|12345|001|42|987|"
                     "DETRAN|2017-06-05|2028-10-10|1|2");
    // The month before keeps its documents; the later physical row is corrected too; a row was
    // made at the month for the physical data, none for the documents, which had one in force.
    EXPECT_EQ(Valor("select list(bdrefterc || ':' || coalesce(bdnumriccol, '-') || ':' || bdrgter, ',') from (select * "
                    "from krh_base_tterc_docref where bdcodter = 8 order by bdrefterc)"),
              "202001:-:RG-OLD,202402:RIC-1:12.345");
    EXPECT_EQ(Valor("select list(bdrefterc || ':' || bdsexoter || ':' || bdracacorter, ',') from (select * from "
                    "krh_base_tterc_fisref where bdcodter = 8 order by bdrefterc)"),
              "202403:1:2,202501:1:2");
    EXPECT_EQ(Valor("select bdnomemaeter || '/' || bdnomepaiter from krh_base_tterc_parent where bdcodter = 8"),
              "Ana D'Arc/José");
}

TEST_F(PlanilhaESocial, RejectedValuesNameThePersonAndTheDependentUntilTheNextPerson) {
    // "X" is no sex, so the first Sexo is refused under person 7. The dependant heading then adds
    // "Dependente: 2 - ANA" to the next message, and the heading of person 8 drops it again. The
    // line with an empty value is passed over without a message. In the other section the person
    // is gone, hence "Colaborador: 0", until the certificate heading names its own subject.
    Importa({kCabecalho, "", ";Contribuinte: 7 - JOÃO;", ";Sexo;;X;x;23;9;0", ";DEPENDENTE: 2 - ANA;",
             ";;CPF do dependente;123;x;77;6;0", ";COLABORADOR: 8 - RUI;", ";Sexo;;Z;x;23;9;0",
             ";Linha vazia;;;x;23;9;0", ";;;;;;;;", "OUTRAS INCONSISTÊNCIAS;", ";Data;;31/02/2020;x;6;3;0",
             ";CERTIFICADO: 8;", ";Tipo;;XYZ;x;4;2;0"});
    const std::string ini = "A informação dada para a inconsistência é inválida. Inconsistência: ";
    EXPECT_EQ(Erros(), (std::vector<std::string>{
                           ini + "Sexo Empresa: 12 - ACME - X. Colaborador: 7 - JOÃO.",
                           ini + "CPF do dependente Empresa: 12 - ACME - X. Colaborador: 7 - JOÃO. Dependente: 2 - ANA.",
                           ini + "Sexo Empresa: 12 - ACME - X. Colaborador: 8 - RUI.",
                           ini + "Data Empresa: 12 - ACME - X. Colaborador: 0.",
                           ini + "Tipo Empresa: 12 - ACME - X. Certificado de isenção: 8."}));
    // Refused values do not fail the run: the script stays empty, the list is filled and the
    // closing dialog still reports success.
    EXPECT_TRUE(FImp->GetScriptImportacao().empty());
    EXPECT_EQ(UltimoDialogo(), kSucesso);
}

TEST_F(PlanilhaESocial, CityPairsFoundWhateverAccentsCaseAndBlanks) {
    // The city line, code 28, writes nothing by itself: its name is held until the state line,
    // code 29, completes the pair, and then one statement comes out. Names are compared without
    // accents, case or blanks, so "saopaulo" finds 100, but as a whole: "São José" with SP is not
    // taken for "SAO JOSE DOS CAMPOS".
    struct {
        const char* Cidade;
        const char* UF;
        const char* Codigo;   // "" when not found
    } casos[] = {{"São Paulo", "sp", "100"}, {"SAO PAULO", "SP", "100"}, {"saopaulo", "Sp", "100"},
                 {"Sao  Jose", "sc", "101"}, {"São José dos Campos", "SP", "102"}, {"São José", "SP", ""},
                 {"Atlântida", "SP", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Cidade) + "@" + c.UF);
        Importa({kCabecalho, "", ";COLABORADOR: 7 - JOAO;", std::string(";Cidade;;") + c.Cidade + ";x;28;0;0",
                 std::string(";UF;;") + c.UF + ";x;29;14;0",
                 // The pending city was used: a second state line writes nothing.
                 ";UF;;SP;x;29;14;0"});
        if (*c.Codigo) {
            EXPECT_TRUE(Erros().empty());
            EXPECT_EQ(FImp->GetScriptImportacao(),
                      std::vector<std::string>{"update krh_emp_tcolcon set bdcodcidnasc = " + std::string(c.Codigo) +
                                               " where bdcodemp = 12 and bdcodcol = 7;"});
        } else {
            // Two failing cases follow each other and the second still counts one, so a run has to
            // begin with its list emptied.
            EXPECT_EQ(Erros().size(), 1u);
            EXPECT_TRUE(FImp->GetScriptImportacao().empty());
        }
    }
    // A number is looked up as the city's IBGE code: 3550308 belongs to row 100.
    EXPECT_EQ(FImp->fTrataCidades("3550308"), 100);
    // With nothing after the @ the name is searched without a state.
    EXPECT_EQ(FImp->fTrataCidades("São José@"), 101);
    EXPECT_EQ(FImp->fTrataPaises(" alemanha "), 23);
    EXPECT_EQ(FImp->fTrataPaises("Atlântida"), 0);
    // A country that is not found is a rejected value.
    Importa({kCabecalho, "", ";COLABORADOR: 7 - JOAO;", ";País;;Atlântida;x;31;0;0", ";País;;brasil;x;31;0;0"});
    EXPECT_EQ(Erros().size(), 1u);
    EXPECT_EQ(FImp->GetScriptImportacao(),
              std::vector<std::string>{"update krh_emp_tcol_hist set bdcodpaisnas = 105 where bdcodemp = 12 and bdcodcol = 7;"});
}

TEST_F(PlanilhaESocial, JobFunctionsFoundCreatedAndUndoneWithAFailedScript) {
    // A function the plan lacks is created and used; a run whose script then fails keeps none.
    Importa({kCabecalho, "", ";COLABORADOR: 7 - JOAO;", ";Função;;Soldador Líder;x;93;0;0",
             ";Data de admissão;;99/99/9999;x;78;0;0"});
    // Both lines pass the checks. The function is created outside the script, which already uses
    // its code, and treatment 0 lets 99/99/9999 through to the script, where the database refuses
    // it.
    EXPECT_EQ(FImp->GetScriptImportacao().size(), 2u);
    // rfind with position 0 tests for a prefix; the text that follows "Erro: " is not compared.
    EXPECT_EQ(UltimoDialogo().rfind("Erro ao executar script de importação. ^Erro: ", 0), 0u) << UltimoDialogo();
    // No row left means that the creation of the function is undone together with the failed
    // script.
    EXPECT_EQ(Valor("select count(*) from krh_funcoes_tfuc where bddesctfuc = 'Soldador Líder'"), "0");

    Importa({kCabecalho, "", ";COLABORADOR: 7 - JOAO;", ";Função;;soldador lider;x;170;0;0", ";AUTÔNOMO: 7 - P;",
             ";Função;;AUXILIAR DE PRODUCAO;x;175;0;0"});
    EXPECT_EQ(UltimoDialogo(), kSucesso);
    // Code 2 follows the plan's one seeded function, and the description is stored as the
    // spreadsheet wrote it, without accents or capitals.
    EXPECT_EQ(Valor("select bdcodtfuc from krh_funcoes_tfuc where bdcodplafuc = 1 and bddesctfuc = 'soldador lider'"),
              "2");
    // Code 170 writes the same form of statement as 93 does, while 175 under the autonomous worker
    // adds none.
    EXPECT_EQ(FImp->GetScriptImportacao(),
              std::vector<std::string>{"update krh_emp_tcol_vincdia set bdcodtfuc = 2 where bdcodemp = 12 and bdcodcol = "
                                       "7 and bddatacol >= (select bddatacol from vw_krh_emp_tcol_vincdia where bdcodemp "
                                       "= 12 and bdcodcol = 7);"});
    // The row of 2020 keeps function 1, since the correction starts at the row in force, that of
    // 2024.
    EXPECT_EQ(Valor("select list(bdcodtfuc) from (select bdcodtfuc from krh_emp_tcol_vincdia where bdcodcol = 7 "
                    "order by bddatacol)"),
              "1,2");

    // A company without a plan is reported once, however many lines name a function.
    Importa({"13 - SEM PLANO - 15/03/2024;", "", ";COLABORADOR: 1 - A;", ";Função;;Pedreiro;x;93;0;0",
             ";Função;;Servente;x;93;0;0"});
    EXPECT_EQ(Erros(), std::vector<std::string>{"Empresa não possui plano de funções. Empresa: 13 - SEM PLANO."});
}

TEST_F(PlanilhaESocial, SpreadsheetTextNeverChangesAStatement) {
    // Treatment 0 accepts the first four values unchecked, so their refusal has to come from the
    // step that turns them into numbers for the statement: "1 - 1" is not a number. The seven
    // lines end as six messages and one statement.
    Importa({kCabecalho, "", ";COLABORADOR: 7 - JOAO;", ";Número;;1 or 1=1;x;56;0;0", ";Sexo;;1 or 1=1;x;23;0;0",
             ";Horas;;1 - 1;x;106;0;0", ";Salário;;1) or (1=1;x;94;0;0",
             ";Alíquota RAT;;1,5;x;1;26;0", ";Alíquota RAT;;0;x;1;0;0", ";UF;;SP') or ('1'='1;x;36;0;0"});
    const auto erros = Erros();
    ASSERT_EQ(erros.size(), 6u);
    // Index 5 is the last refused line, the rate of 0, which has a message of its own; the "1,5"
    // before it is refused as well.
    EXPECT_EQ(erros[5], "Valor informado para a alíquota RAT deve ser maior que zero.");
    // The quotes are doubled and the letters upper-cased, so the whole cell stays one string
    // literal that is compared with bdsiglauf.
    EXPECT_EQ(FImp->GetScriptImportacao(),
              std::vector<std::string>{"update krh_emp_tcolcon set bdcoduf = (select bdcoduf from tuf where bdsiglauf = "
                                       "'SP'') OR (''1''=''1') where bdcodemp = 12 and bdcodcol = 7;"});
    EXPECT_EQ(UltimoDialogo(), kSucesso);
}

TEST_F(PlanilhaESocial, FileEncodingsAndShortFiles) {
    // UTF-16 LE with its mark, UTF-8 with its mark: the accented heading is recognised in both.
    const std::string texto = std::string(kCabecalho) + "\r\n\r\n;AUTÔNOMO: 7 - PEDRO;\r\n;Nascimento;;05/03/2021;x;27;3;0\r\n";
    // FF FE is the mark of little-endian UTF-16; Utf16LE does not add it by itself.
    const std::string utf16 = "\xFF\xFE" + Utf16LE(texto);
    const std::string esperado = "update tterceiro_rh set bddatanascter = '03/05/2021' where bdcodter = 7;";
    // The third form has no mark and is Windows-1252. All three have to give the same statement,
    // and its table, tterceiro_rh, shows that the accented heading was read as the autonomous
    // worker.
    for (const std::string& bytes : {utf16, "\xEF\xBB\xBF" + texto, Utf8ToWin1252(texto)}) {
        ImportaBytes(bytes);
        EXPECT_EQ(FImp->GetScriptImportacao(), std::vector<std::string>{esperado});
    }
    // A file of the header alone, or of two lines, writes nothing and ends well.
    Importa({kCabecalho});
    EXPECT_EQ(UltimoDialogo(), kSucesso);
    // In the spreadsheets of these tests the headings and data start at the third line; the second
    // is a title, a blank line or, here, loose text that leads to no statement.
    Importa({kCabecalho, "linha 2"});
    EXPECT_EQ(UltimoDialogo(), kSucesso);
    EXPECT_TRUE(FImp->GetScriptImportacao().empty());
    // A missing file: nothing at all.
    FEdit.SetText((FPasta / "nao-existe.csv").string());
    // Execute is called directly here, because ImportaBytes would create the file. The dialogs
    // therefore have to be cleared by hand, or the success message of the run before would still
    // be there.
    LimpaDialogosRegistrados();
    FImp->Execute();
    EXPECT_TRUE(DialogosRegistrados().empty());
}

// Every inconsistency code under an employee and under an autonomous worker: whatever statement
// it writes runs on the schema.
TEST_F(PlanilhaESocial, EveryCodeRunsOnTheSchema) {
    // Two headings, 256 codes and four values make 2048 imports.
    for (const char* titulo : {";COLABORADOR: 7 - JOAO;", ";AUTÔNOMO: 7 - PEDRO;"})
        for (int codigo = 0; codigo <= 255; ++codigo) {
            SCOPED_TRACE(std::string(titulo) + " " + std::to_string(codigo));
            // Some value that the code writes must run; a code that writes nothing for any of them passes.
            bool escreveu = false, rodou = false;
            // Which kind of value suits a code is not known here, so a number, a date, a state and
            // a country's name are tried in turn. Treatment 0 lets them all through the check, so
            // a statement with an unfit value may fail on the database; one value that runs is
            // enough.
            for (const char* valor : {"1", "05/03/2021", "SP", "Brasil"}) {
                // The dependant heading gives the dependant's codes a target, and the city line
                // leaves a name pending for code 29, which needs one before its state.
                Importa({kCabecalho, "", titulo, ";DEPENDENTE: 2 - ANA;", ";Cidade;;São Paulo;x;28;0;0",
                         std::string(";Valor;;") + valor + ";x;" + std::to_string(codigo) + ";0;0"});
                if (FImp->GetScriptImportacao().empty()) continue;
                escreveu = true;
                if (UltimoDialogo() == kSucesso) rodou = true;
            }
            // This fails in one situation: something was written and no value ran. rodou cannot be
            // true while escreveu is false, as it is set after it in the same pass.
            EXPECT_EQ(escreveu, rodou);
        }
}

}  // namespace
