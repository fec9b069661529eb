// The employee reader: the search by CPF and PIS, the sixteen satellites loaded for a fully
// described employee and for a bare one, every getter, check and empty-date answer, the picture
// streams, an empty result that keeps the satellites, and the developer dumps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "people/uPesqColConDBMgr.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "people/uRH_COLCON_PARTIDADBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
namespace fs = std::filesystem;

namespace {

// Gives the date as the raw double behind Val, so dates can sit in the same numeric table as
// integers and measures. In these tests an empty date reads as 0, so a D(...) result can't be
// mistaken for a missing one.
double D(int a, int m, int d) { return EncodeDate(a, m, d).Val; }

// Takes the stream over and destroys it on return, so each call needs a stream of its own. The
// marker text keeps a null pointer apart from a stream that exists but holds no bytes.
std::string Conteudo(std::unique_ptr<TStream> prStream) { return prStream ? prStream->ReadToEnd() : "<nenhum>"; }

// Written with its punctuation, exactly as the rows store it: the search compares the text as
// given, and the digits alone match nothing.
const std::string CPF = "111.111.111-11";

}  // namespace

// Employee 5 of company 1 has a row in every satellite; employee 6 has none; employee 7 of
// company 2 shares employee 5's CPF; employee 8 of company 1 shares the PIS.
class PesqColConTest : public DbTest {
protected:
    // GoogleTest runs this once for the whole suite, with the base set-up ahead of the inserts.
    // The tests share these rows and only read them; a test that changed one would upset the
    // counts and values the others expect.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Rows kept by month are placed around 202403, the month SetUp puts in force. Employee 5
        // has registrations for 202001 and 202406, and documents for 202001, 202403 and 202406, so
        // a wrong choice of month shows up as a different name or PIS. The logical texts mix
        // 'TRUE' and 'true' on purpose, to exercise both spellings in the getters.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um Ltda')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL, BDEMAIL2COL) values (1, 5, '" +
                CPF + "', '2020-01-10', 'ana2@x.com')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 6, '666.666.666-66', "
            "'2021-01-10')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (2, 7, '" + CPF +
                "', '2022-01-10')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 8, '888.888.888-88', "
            "'2022-01-10')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (2, 7, '2023-12-31')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL, BDREGPROF, BDRESERVISTACOL, BDSUS, "
            "BDTIPOCERTCIVILCOL, BDDATACERTCIVILCOL, BDTERMOCERTCIVILCOL, BDCARTORIOCERTCIVILCOL, BDLIVROCERTCIVILCOL, "
            "BDFOLHACERTCIVILCOL, BDCODCIDCERTCIVIL) values (1, 5, '" + CPF +
                "', 'PIS-DOC', 'CRM 1', 'RES 1', 'SUS 1', 1, '2000-01-02', 'Termo', 'Cartório', 'L1', 'F1', 100)",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDPISCOL) values (1, 8, 'PIS-5')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODPAISRES, BDCEPCOL, BDLOGRCOL, "
            "BDENDCOL, BDNUMCOL, BDCOMPLCOL, BDBAICOL, BDCODCID, BDDDDCOL, BDFONECOL, BDDDDCELCOL, BDCELCOL, "
            "BDEMAILCOL, BDGRAUINSTCOL, BDESTCIVCOL, BDSEXOCOL, BDDATACHEBRASILCOL, BDCASADOBR, BDFILHOSBR, BDCODCLE) "
            "values (1, 5, 202001, 'Ana', 105, '01001-000', 'Rua', 'Direita', '10', 'ap 2', 'Sé', 200, 11, '3333-4444', "
            "12, '99999-8888', 'ana@x.com', 8, 1, 2, '2010-05-06', 'true', 'FALSE', 3)",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202406, 'Ana Nova')",
            "insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCODCOL, BDFOTOCOL_IMG, BDRG_IMG, BDPIS_IMG, BDTITELEITOR_IMG, "
            "BDCNH_IMG, BDCTPS_IMG) values (1, 5, 'FOTO', 'RG', null, 'TITULO', 'CNH', 'CTPS')",
            "insert into KRH_EMP_TCON_DOC (BDCODEMP, BDCODCOL, BDNROCONSPROCOL, BDSIGLACONSPROCOL, BDCODCCMPROCOL) values "
            "(1, 5, 'N1', 'CRC', 'CCM1')",
            "insert into KRH_EMP_TCOL_DOC (BDCODEMP, BDCODCOL, BDTITELEICOL, BDZONAELEICOL, BDSECAOELEICOL, BDDTPRIMCNH) "
            "values (1, 5, 'T1', 10, 20, '2005-01-01')",
            // Documents by competence: the row of 2024/03 is in force; some of its dates are empty.
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, 5, 202001, 'PIS-4')",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL, BDRGCOL, BDORGEMIRGCOL, "
            "BDDATAEMIRGCOL, BDCODUF, BDCTPSCOL, BDSERIECTPSCOL, BDDSERIECTPSCOL, BDDATAEMICTPSCOL, BDCNHCOL, "
            "BDCATCNHCOL, BDCODUFRG, BDNUMRICCOL, BDORGAORICCOL, BDDATAEMIRICCOL, BDNUMRNECOL, BDORGAORNECOL, BDNUMOCCOL, "
            "BDORGAOOCCOL, BDDATAEMIOCCOL, BDCODCIDRIC, BDDATAEMICNH) values (1, 5, 202403, 'PIS-5', 'RG5', 'SSP', "
            "'2001-02-03', 35, 'CT5', 'S5', 'D', '2002-03-04', 'CNH5', 'B', 33, 'RIC5', 'ORGRIC', '2003-04-05', 'RNE5', "
            "'ORGRNE', 'OC5', 'CRA', '2004-05-06', 300, '2006-07-08')",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, 5, 202406, 'PIS-6')",
            "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS, BDNATURALIZADOCOL, BDPORTNAT, "
            "BDDATANATURALIZACAO) values (1, 5, 105, 106, 'TRUE', 'Portaria 1', '2015-01-01')",
            "insert into KRH_EMP_TCOL_FIS (BDCODEMP, BDCODCOL, BDCABELOSCOL, BDOLHOSCOL, BDALTURACOL, BDPESOCOL, "
            "BDSINAISCOL, BDTIPOSANGUECOL) values (1, 5, 1, 2, 1.7, 65.5, 'Cicatriz', 3)",
            "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDNMSOCIAL, BDGERARNMSOCIAL, BDCORCOL, "
            "BDDEFCOL, BDDEFFIS, BDDEFVIS, BDDEFAUD, BDDEFMEN, BDDEFINT, BDREAB, BDCOTADEF, BDOBSDEFFISCOL) values "
            "(1, 5, 202001, 'Social', 'TRUE', 4, 'TRUE', 'TRUE', 'FALSE', 'true', 'FALSE', 'FALSE', 'TRUE', true, 'Obs')",
            "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMPAICOL, BDNOMMAECOL, BDNOMCONJCOL, "
            "BDCODCIDNASCCONJ) values (1, 5, 'Pai', 'Mãe', 'Cônjuge', 400)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, 5, 202001, 2)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (1, 5, 202001, 1)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCTAFGTSCOL) values (1, 5, 202001, "
            "'FGTS1')",
            "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
            "BDDIGCTADEPCOL, BDTIPOCTACOL, BDMODOPAGTOCOL, BDMODOPAGTOCOLPIXTPCH, BDMODOPAGTOCOLPIXCH) values (1, 5, "
            "202001, 341, 1234, '5678', 'X', 1, 2, 3, 'chave')",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDALVARACOL) values (1, 5, 202001, 'TRUE')",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL) values (1, 5, 2)",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 5, '2020-01-10')",
        });
    }

    // GoogleTest builds a new fixture for each test, so every test begins with a new reader and no
    // satellites loaded.
    void SetUp() override {
        // The reference month is a global, so its value has to be saved before the next line
        // overwrites it; TearDown puts it back.
        FSalvo = WP_REFERENCIA;
        // Set before any loading, because the month ends up in the satellites' SQL as an upper
        // limit (BDREFCOL <= 202403).
        WP_REFERENCIA = 202403;
        // The reader belongs to dono, which frees it when the fixture is destroyed; a test must
        // not delete leitor itself without that in mind. Passing false selects the dmRHConsulta
        // data module, true selects dmRHCadastro.
        leitor = TPesqColCon::CreateMgr(&dono, false);
    }
    // Runs even after a failed assertion, so the changed month doesn't leak into other tests of
    // the same process.
    void TearDown() override { WP_REFERENCIA = FSalvo; }

    // Stands the reader on one contract and loads its satellites.
    void Carrega(int prEmp, int prCol) {
        // Company and employee number together identify one contract, so the reader gets a single
        // row and the satellites are loaded for exactly that one. The search method is left out
        // here, which keeps the getter tests independent of it.
        leitor->CommandText("select * from VWRH_PESQUISA_COLCON_PIS_CPF where BDCODEMP = " + IntToStr(prEmp) +
                                " and BDCODCOL = " + IntToStr(prCol),
                            0);
        // An empty result would make BuscaInformacoesCol load nothing and keep earlier rows, so
        // the helper returns here before the checks could read stale data. ASSERT macros need a
        // function returning void, which is why Carrega has no result.
        ASSERT_FALSE(leitor->IsEmpty());
        // Works from the reader's current row, so the query has to come first. Moving the reader
        // afterwards does not reload anything.
        leitor->BuscaInformacoesCol();
    }

    // Holds the global reference month between SetUp and TearDown.
    int FSalvo = 0;
    // Owner of the reader; its destruction at the end of each test also frees leitor and, through
    // it, the satellites.
    TComponent dono;
    // Not an owning pointer: it stays valid only as long as dono keeps the reader.
    TPesqColCon* leitor = nullptr;
};

// Checks the search twice per case: the SQL as text, then the rows that this SQL finds in the test
// data.
TEST_F(PesqColConTest, SearchByCPFAndPIS) {
    EXPECT_EQ(leitor->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(leitor->DataSetName(), "tbPesqColCon");
    EXPECT_EQ(leitor->TableName(), "KRH_EMP_TCOLCON");
    // The text is compared character by character, so the double spaces and the trailing blank are
    // part of the expectation. The outer join keeps contracts without a termination; an inner join
    // would leave only employee 7.
    const std::string base =
        "select COL.*, RESC.BDDATARESCISAO  from VWRH_PESQUISA_COLCON_PIS_CPF COL  left outer join KRH_EMP_TRESCISAO "
        "RESC on (COL.BDCODEMP = RESC.BDCODEMP and COL.BDCODCOL = RESC.BDCODCOL) ";
    // Emp and Col name a contract to leave out, and 0 means no such limit. With 1 and 0 all of
    // company 1 is dropped, leaving employee 7. With 1 and 5 the two differences are joined by
    // "or", so a row goes only if both match: (1, 5) is dropped and (2, 7) stays. A CPF or PIS
    // made of nothing but dots, blanks and dashes adds no condition, hence all 4 contracts. A
    // quote in the input is doubled, so it stays inside the literal and matches no row.
    struct Caso {
        const char* Nome;
        std::string CPF, PIS;
        int Emp, Col;
        std::string SQL;
        int Linhas;
    } casos[] = {
        {"CPF como escrito", CPF, "", 0, 0, base + " where  COL.BDCPFCOL = '" + CPF + "' ", 2},
        {"CPF sem sinais não acha", "11111111111", "", 0, 0, base + " where  COL.BDCPFCOL = '11111111111' ", 0},
        {"só sinais", " .  . -", "..", 0, 0, base, 4},
        {"CPF fora da empresa", CPF, "", 1, 0, base + " where  COL.BDCPFCOL = '" + CPF + "'  and  ((COL.BDCODEMP <> 1) )",
         1},
        {"CPF fora do contrato", CPF, "", 1, 5,
         base + " where  COL.BDCPFCOL = '" + CPF + "'  and  ((COL.BDCODEMP <> 1)  or  (COL.BDCODCOL <> 5) )", 1},
        // The PIS in force at the host's month: employee 5's documents by competence give PIS-5 in
        // 2024/03, employee 8's documents give it too.
        {"PIS", "", "PIS-5", 0, 0, base + " where  COL.BDPISCOL = 'PIS-5' ", 2},
        {"CPF e PIS", CPF, "PIS-5", 0, 0,
         base + " where  COL.BDCPFCOL = '" + CPF + "'  and  COL.BDPISCOL = 'PIS-5' ", 1},
        {"apóstrofo", "1' or '1'='1", "", 0, 0, base + " where  COL.BDCPFCOL = '1'' or ''1''=''1' ", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Static, so the text can be checked without touching the reader; the next call runs the
        // search with the same four arguments.
        EXPECT_EQ(TPesqColCon::GetSQLPesquisaColaborador(c.CPF, c.PIS, c.Emp, c.Col), c.SQL);
        // The result says whether any row was found, so it must agree with the row count checked
        // next.
        EXPECT_EQ(leitor->GetPesquisaColaborador(c.CPF, c.PIS, c.Emp, c.Col), c.Linhas > 0);
        EXPECT_EQ(leitor->Count(), c.Linhas);
        if (c.Linhas > 0) {
            // A search that finds rows must leave the reader on the first one, since callers go
            // straight on to the getters and BuscaInformacoesCol.
            EXPECT_EQ(leitor->RecNo(), 1);
        }
    }
    // Each row carries the contract's termination date.
    leitor->GetPesquisaColaborador(CPF, "", 1, 0);
    // Leaving out company 1 reduces the shared CPF to one row, so the current row is certain
    // although the query has no "order by".
    EXPECT_EQ(leitor->GetCODCOL(), 7);
    // The column comes from the joined table and has no getter used here, so it is read by name.
    // Only contract (2, 7) has a termination row.
    EXPECT_EQ(leitor->FieldByName("BDDATARESCISAO").AsDateTime().Val, D(2023, 12, 31));
}

// Every satellite table has a row for employee 5, so each getter can be compared with a stored
// value, or with the empty answer where the column was left null.
TEST_F(PesqColConTest, AFullyDescribedEmployee) {
    Carrega(1, 5);
    // The checks are called through member pointers. All entries in the braced list must have the
    // same signature, otherwise the type of tem can't be deduced and the loop doesn't compile.
    for (auto tem : {&TPesqColCon::TemCadColRef, &TPesqColCon::TemIMG, &TPesqColCon::TemDocContr,
                     &TPesqColCon::TemDocColab, &TPesqColCon::TemDocRefColab, &TPesqColCon::TemHistCol,
                     &TPesqColCon::TemFisCol, &TPesqColCon::TemFisRefCol, &TPesqColCon::TemParentCol,
                     &TPesqColCon::TemDepIR, &TPesqColCon::TemDepSF, &TPesqColCon::TemBanco, &TPesqColCon::TemColAdm,
                     &TPesqColCon::TemColPartida})
        EXPECT_TRUE((leitor->*tem)());
    TPesqColCon& l = *leitor;
    // The getters run while the array is being built, so all values are taken before the first
    // comparison. Two entries show which source wins: PISCOL gives PIS-5 from the 202403
    // documents, not PIS-DOC from the table without months nor PIS-6 from 202406, and NOMEMP gives
    // the name from TEMPRESAS_REF, not the shorter one in TEMPRESAS.
    struct Texto {
        const char* Nome;
        std::string Valor, Esperado;
    } textos[] = {
        // The registration in force at the host's month (2024/03), not the later one.
        {"NOMCOL", l.GetNOMCOL(), "Ana"},          {"CEPCOL", l.GetCEPCOL(), "01001-000"},
        {"LOGRCOL", l.GetLOGRCOL(), "Rua"},        {"ENDCOL", l.GetENDCOL(), "Direita"},
        {"NUMCOL", l.GetNUMCOL(), "10"},           {"COMPLCOL", l.GetCOMPLCOL(), "ap 2"},
        {"BAICOL", l.GetBAICOL(), "Sé"},           {"FONECOL", l.GetFONECOL(), "3333-4444"},
        {"CELCOL", l.GetCELCOL(), "99999-8888"},   {"EMAILCOL", l.GetEMAILCOL(), "ana@x.com"},
        {"EMAILCOL2", l.GetEMAILCOL2(), "ana2@x.com"}, {"NOMSOCIALCOL", l.GetNOMSOCIALCOL(), "Social"},
        {"GERARNOMSOCIALCOL", l.GetGERARNOMSOCIALCOL(), "TRUE"},
        {"NROCONSPROCOL", l.GetNROCONSPROCOL(), "N1"}, {"SIGLACONSPROCOL", l.GetSIGLACONSPROCOL(), "CRC"},
        {"CODCCMPROCOL", l.GetCODCCMPROCOL(), "CCM1"}, {"TITELEICOL", l.GetTITELEICOL(), "T1"},
        {"RGCOL", l.GetRGCOL(), "RG5"},            {"PISCOL", l.GetPISCOL(), "PIS-5"},
        {"ORGEMIRGCOL", l.GetORGEMIRGCOL(), "SSP"}, {"CTPSCOL", l.GetCTPSCOL(), "CT5"},
        {"SERIECTPSCOL", l.GetSERIECTPSCOL(), "S5"}, {"DSERIECTPSCOL", l.GetDSERIECTPSCOL(), "D"},
        {"CNHCOL", l.GetCNHCOL(), "CNH5"},         {"CATCNHCOL", l.GetCATCNHCOL(), "B"},
        {"NUMRICCOL", l.GetNUMRICCOL(), "RIC5"},   {"ORGAORICCOL", l.GetORGAORICCOL(), "ORGRIC"},
        {"NUMRNECOL", l.GetNUMRNECOL(), "RNE5"},   {"ORGAORNECOL", l.GetORGAORNECOL(), "ORGRNE"},
        {"NUMOCCOL", l.GetNUMOCCOL(), "OC5"},      {"ORGAOOCCOL", l.GetORGAOOCCOL(), "CRA"},
        {"NATURALIZADOCOL", l.GetNATURALIZADOCOL(), "TRUE"}, {"PORTNAT", l.GetPORTNAT(), "Portaria 1"},
        {"SINAISCOL", l.GetSINAISCOL(), "Cicatriz"}, {"OBSDEFFISCOL", l.GetOBSDEFFISCOL(), "Obs"},
        {"NOMPAICOL", l.GetNOMPAICOL(), "Pai"},    {"NOMMAECOL", l.GetNOMMAECOL(), "Mãe"},
        {"NOMCONJCOL", l.GetNOMCONJCOL(), "Cônjuge"}, {"CTADEPCOL", l.GetCTADEPCOL(), "5678"},
        {"DIGCTADEPCOL", l.GetDIGCTADEPCOL(), "X"}, {"MODOPAGTOCOLPIXCH", l.GetMODOPAGTOCOLPIXCH(), "chave"},
        {"NOMEMP", l.GetNOMEMP(), "Empresa Um Ltda"}, {"CPFCOL", l.GetCPFCOL(), CPF},
        {"RESERVISTACOL", l.GetRESERVISTACOL(), "RES 1"}, {"TERMOCERTCIVILCOL", l.GetTERMOCERTCIVILCOL(), "Termo"},
        {"CARTORIOCERTCIVILCOL", l.GetCARTORIOCERTCIVILCOL(), "Cartório"},
        {"LIVROCERTCIVILCOL", l.GetLIVROCERTCIVILCOL(), "L1"}, {"FOLHACERTCIVILCOL", l.GetFOLHACERTCIVILCOL(), "F1"},
        {"REGPROF", l.GetREGPROF(), "CRM 1"},      {"SUS", l.GetSUS(), "SUS 1"},
        {"NOMSOC", l.GetNOMSOC(), "Social"},       {"CTAFGTSCOL", l.GetCTAFGTSCOL(), ""},
    };
    // EXPECT doesn't stop at a mismatch, so one run lists every wrong getter by its name.
    for (const Texto& t : textos) EXPECT_EQ(t.Valor, t.Esperado) << t.Nome;
    // Everything is widened to double so that codes, measures and dates share one table; integers
    // of this size convert exactly. An expected 0 on a date means the column was left null in the
    // inserts, as with DATAEMIPISCOL and VENCCNHCOL.
    struct Numero {
        const char* Nome;
        double Valor, Esperado;
    } numeros[] = {
        {"CODPAISRES", double(l.GetCODPAISRES()), 105}, {"CODCID", double(l.GetCODCID()), 200},
        {"DDDCOL", double(l.GetDDDCOL()), 11},          {"DDDCELCOL", double(l.GetDDDCELCOL()), 12},
        {"SEXOCOL", double(l.GetSEXOCOL()), 2},         {"ESTCIVCOL", double(l.GetESTCIVCOL()), 1},
        {"GRAUINSTCOL", double(l.GetGRAUINSTCOL()), 8}, {"CODCLE", double(l.GetCODCLE()), 3},
        {"ZONAELEICOL", double(l.GetZONAELEICOL()), 10}, {"SECAOELEICOL", double(l.GetSECAOELEICOL()), 20},
        {"CODUF", double(l.GetCODUF()), 35},            {"CODUFRG", double(l.GetCODUFRG()), 33},
        {"CODCIDRIC", double(l.GetCODCIDRIC()), 300},   {"CODPAISORIGEM", double(l.GetCODPAISORIGEM()), 105},
        {"CODPAISNASCIONALIDADE", double(l.GetCODPAISNASCIONALIDADE()), 106},
        {"CABELOSCOL", double(l.GetCABELOSCOL()), 1},   {"OLHOSCOL", double(l.GetOLHOSCOL()), 2},
        {"ALTURACOL", l.GetALTURACOL(), 1.7},           {"PESOCOL", l.GetPESOCOL(), 65.5},
        {"TIPOSANGUECOL", double(l.GetTIPOSANGUECOL()), 3}, {"CORCOL", double(l.GetCORCOL()), 4},
        {"COTADEF", double(l.GetCOTADEF()), 1},         {"CODCIDNASCCONJ", double(l.GetCODCIDNASCCONJ()), 400},
        {"NRODEPIRCOL", double(l.GetNRODEPIRCOL()), 2}, {"NRODEPSALFAMCOL", double(l.GetNRODEPSALFAMCOL()), 1},
        {"CODBAN", double(l.GetCODBAN()), 341},         {"CODAG", double(l.GetCODAG()), 1234},
        {"TIPOCTACOL", double(l.GetTIPOCTACOL()), 1},   {"MODOPAGTOCOL", double(l.GetMODOPAGTOCOL()), 2},
        {"MODOPAGTOCOLPIXTPCH", double(l.GetMODOPAGTOCOLPIXTPCH()), 3}, {"TIPOADMCOL", double(l.GetTIPOADMCOL()), 2},
        {"TIPOCERTCIVILCOL", double(l.GetTIPOCERTCIVILCOL()), 1},
        {"CODCIDCERTCIVIL", double(l.GetCODCIDCERTCIVIL()), 100},
        {"DATACHEBRASILCOL", l.GetDATACHEBRASILCOL().Val, D(2010, 5, 6)},
        {"DATAEMIRGCOL", l.GetDATAEMIRGCOL().Val, D(2001, 2, 3)},
        {"DATAEMIPISCOL", l.GetDATAEMIPISCOL().Val, 0},
        {"DATAEMICTPSCOL", l.GetDATAEMICTPSCOL().Val, D(2002, 3, 4)},
        {"VENCCNHCOL", l.GetVENCCNHCOL().Val, 0},
        {"DATAEMIRICCOL", l.GetDATAEMIRICCOL().Val, D(2003, 4, 5)},
        {"DATAEMIRNECOL", l.GetDATAEMIRNECOL().Val, 0},
        {"DATAEMIOCCOL", l.GetDATAEMIOCCOL().Val, D(2004, 5, 6)},
        {"DATAVALOCCOL", l.GetDATAVALOCCOL().Val, 0},
        {"DataEmissaoCNH", l.GetDataEmissaoCNH().Val, D(2006, 7, 8)},
        {"DataPrimeiraCNH", l.GetDataPrimeiraCNH().Val, D(2005, 1, 1)},
        {"DATANATURALIZACAO", l.GetDATANATURALIZACAO().Val, D(2015, 1, 1)},
        {"DTAAPOSENT", l.GetDTAAPOSENT().Val, 0},
        {"DATANASCCONJCOL", l.GetDATANASCCONJCOL().Val, 0},
        {"DATAADMCOL", l.GetDATAADMCOL().Val, D(2020, 1, 10)},
        {"DATACERTCIVILCOL", l.GetDATACERTCIVILCOL().Val, D(2000, 1, 2)},
    };
    // Allows the few units of rounding that a fraction such as 1.7 may pick up on its way through
    // the database.
    for (const Numero& n : numeros) EXPECT_DOUBLE_EQ(n.Valor, n.Esperado) << n.Nome;
    // The source columns differ in form: 'true' for CASADOBR, 'TRUE' for REAB and 'FALSE' for
    // FILHOSBR. Letter case must not change the answer, and a text that is no logical value has to
    // give false and not raise an error.
    struct Logico {
        const char* Nome;
        bool Valor, Esperado;
    } logicos[] = {
        {"CASADOBR", l.GetCASADOBR(), true},   {"FILHOSBR", l.GetFILHOSBR(), false},
        {"NATURALIZADOCOL_Bool", l.GetNATURALIZADOCOL_Bool(), true},
        {"SINAISCOL_Bool", l.GetSINAISCOL_Bool(), false},   // a free text reads false
        {"DEFCOL", l.GetDEFCOL(), true},       {"DEFFIS", l.GetDEFFIS(), true},  {"DEFVIS", l.GetDEFVIS(), false},
        {"DEFAUD", l.GetDEFAUD(), true},       {"DEFMEN", l.GetDEFMEN(), false}, {"DEFINT", l.GetDEFINT(), false},
        {"REAB", l.GetREAB(), true},           {"ALVARACOL", l.GetALVARACOL(), true},
    };
    // Compares the parsed flags, again without stopping at the first difference.
    for (const Logico& b : logicos) EXPECT_EQ(b.Valor, b.Esperado) << b.Nome;
    // Pictures: a stream over the stored bytes, none for a null or a column the table lacks.
    EXPECT_EQ(Conteudo(l.GetFOTOCOL_IMG()), "FOTO");
    EXPECT_EQ(Conteudo(l.GetRG_IMG()), "RG");
    EXPECT_EQ(Conteudo(l.GetTITELEITOR_IMG()), "TITULO");
    EXPECT_EQ(Conteudo(l.GetCNH_IMG()), "CNH");
    EXPECT_EQ(Conteudo(l.GetCTPS_IMG()), "CTPS");
    EXPECT_EQ(Conteudo(l.GetCPF_IMG()), "<nenhum>");
    // The insert stores an explicit null here, next to pictures that do have bytes, so the row
    // exists and only the column is empty.
    EXPECT_EQ(Conteudo(l.GetPIS_IMG()), "<nenhum>");
    // Each call hands the caller a stream of its own; the one read above is already gone, and this
    // one is freed at the end of the test.
    std::unique_ptr<TStream> foto = l.GetFOTOCOL_IMG();
    // The picture stream is for reading only: writing raises an exception and does not silently
    // change or drop the bytes.
    EXPECT_THROW(foto->Write("x", 1), EWriteError);
}

// In these answers true stands for an empty date once the satellite row is there: the RG date of
// employee 5 is 2001-02-03 and gives false, while the PIS date is null and gives true. Go by this
// behaviour, not by the method's name, when adding a date.
TEST_F(PesqColConTest, EmptyRegistrationDates) {
    // Completo follows from the inserted data. Vazio can't be derived from it: without a row the
    // answer is fixed for each kind of date, true for the RG and false for the CTPS, so a new kind
    // needs its own expectation.
    struct Caso {
        TDatasCadastroCol Data;
        bool Completo, Vazio;
    } casos[] = {
        // Employee 5: the answer of the column; employee 6 (no satellite row): the fixed answer.
        {tfaDataEmissaoRG_, false, true},     {tfaDataEmissaoPis_, true, true},    {tfaDataEmissaoCTPS_, false, false},
        {tfaDataVencimentoCNH_, true, false}, {tfaDataCertCivil_, false, true},    {tfaDataCertRIC_, false, true},
        {tfaDataEmissaoRNE_, true, true},     {tfaDataEmissaoOC_, false, true},    {tfaDataValidadeOC_, true, true},
        {tfaDataPrimeiraCNH_, false, false},  {tfaDataEmissaoCNH_, false, false},  {tfaDataChegadaBrasil_, false, false},
        {tfaDataNaturalizacao_, false, true}, {tfaDataNascConjugue_, true, false}, {tfaDataAdmissao_, false, false},
        {tfaDataAposentadoria, true, false},
    };
    Carrega(1, 5);
    // The enumeration value is printed as a number to tell which date failed.
    for (const Caso& c : casos) EXPECT_EQ(leitor->GetDataIsNotNullCadastro(c.Data), c.Completo) << int(c.Data);
    // The same reader is reused, so this also shows that a new load replaces the rows of employee
    // 5.
    Carrega(1, 6);
    for (const Caso& c : casos) EXPECT_EQ(leitor->GetDataIsNotNullCadastro(c.Data), c.Vazio) << int(c.Data);
}

// With no satellite rows the getters must still answer: empty text, zero, false, date 0 or no
// stream, and no exception.
TEST_F(PesqColConTest, ABareEmployeeAnswersEmptyValues) {
    Carrega(1, 6);
    TPesqColCon& l = *leitor;
    // The same checks as for employee 5, now all expected to fail, which proves they depend on the
    // loaded rows.
    for (auto tem : {&TPesqColCon::TemCadColRef, &TPesqColCon::TemIMG, &TPesqColCon::TemDocContr,
                     &TPesqColCon::TemDocColab, &TPesqColCon::TemDocRefColab, &TPesqColCon::TemHistCol,
                     &TPesqColCon::TemFisCol, &TPesqColCon::TemFisRefCol, &TPesqColCon::TemParentCol,
                     &TPesqColCon::TemDepIR, &TPesqColCon::TemDepSF, &TPesqColCon::TemBanco, &TPesqColCon::TemColAdm,
                     &TPesqColCon::TemColPartida})
        EXPECT_FALSE((l.*tem)());
    EXPECT_EQ(l.GetNOMCOL(), "");
    EXPECT_EQ(l.GetEMAILCOL2(), "");
    EXPECT_EQ(l.GetCODBAN(), 0);
    EXPECT_EQ(l.GetCTADEPCOL(), "");
    // The contract row of employee 6 does hold an admission date, 2021-01-10. The getter still
    // gives 0, so it does not fall back on the contract when the satellite has no row.
    EXPECT_EQ(l.GetDATAADMCOL().Val, 0);
    EXPECT_FALSE(l.GetALVARACOL());
    EXPECT_FALSE(l.GetDEFCOL());
    EXPECT_EQ(l.GetCOTADEF(), 0);
    EXPECT_EQ(l.GetPISCOL(), "");
    EXPECT_EQ(l.GetDataPrimeiraCNH().Val, 0);
    // A missing picture row gives a null pointer, the same answer as a null column, so callers
    // must test the pointer before reading.
    EXPECT_EQ(Conteudo(l.GetFOTOCOL_IMG()), "<nenhum>");
    // The company name doesn't depend on the employee having satellite rows, so it is filled even
    // here.
    EXPECT_EQ(l.GetNOMEMP(), "Empresa Um Ltda");
    // Comes from the contract, as employee 6 has no document row that could supply it.
    EXPECT_EQ(l.GetCPFCOL(), "666.666.666-66");
    EXPECT_EQ(l.GetSUS(), "");
}

// Shows that the reader's position and the loaded satellites are separate state: only
// BuscaInformacoesCol brings them back together.
TEST_F(PesqColConTest, TheChecksFindRowsAmongThoseLoaded) {
    // Satellites loaded for employee 5, then the reader moves to employee 6: the checks look only
    // within the rows loaded, so nothing is found until the satellites are loaded again.
    Carrega(1, 5);
    // Replaces the reader's rows but leaves the satellites alone. The ordering makes employee 5
    // the first row and 6 the second, which the steps below count on.
    leitor->CommandText("select * from VWRH_PESQUISA_COLCON_PIS_CPF where BDCODEMP = 1 order by BDCODCOL", 0);
    EXPECT_EQ(leitor->GetCODCOL(), 5);
    // Still answered from the earlier load, because the current row is again the contract it was
    // made for.
    EXPECT_EQ(leitor->GetNOMCOL(), "Ana");
    leitor->Next();
    EXPECT_EQ(leitor->GetCODCOL(), 6);
    // The satellite still holds the row of employee 5; its key doesn't match the current contract,
    // so the check must not report it as employee 6's.
    EXPECT_FALSE(leitor->TemCadColRef());
    leitor->BuscaInformacoesCol();
    // Now false for a different reason: the load did run for employee 6, and the table has no row
    // for that employee.
    EXPECT_FALSE(leitor->TemCadColRef());
    // A search that finds nothing loads nothing: the satellites keep the previous rows.
    Carrega(1, 5);
    // No row has this CPF, so the reader is left empty and the next call has no contract to load
    // from.
    EXPECT_FALSE(leitor->GetPesquisaColaborador("000.000.000-00", "", 0, 0));
    leitor->BuscaInformacoesCol();
    // Asked of the satellite directly, since the reader has no current row to match against. Code
    // that calls the load after an empty search must test the search result first, or it may read
    // the previous employee.
    EXPECT_EQ(leitor->DAOColConCad()->GetNOMCOL(), "Ana");
    EXPECT_EQ(leitor->DAOColConCad()->GetCODCOL(), 5);
}

// Loads the same employee with the switch off and then on, so any difference in the folder comes
// from the switch alone.
TEST_F(PesqColConTest, DeveloperDumpsOnlyWithTheSwitch) {
    // The process number in the name keeps test processes running at the same time out of each
    // other's folder.
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-pesq-" + std::to_string(::getpid()));
    // Clears leftovers of an earlier process with the same number; old files would break the
    // checks that nothing was written.
    fs::remove_all(pasta);
    // The folder is given even with the switch off, so the absence of files can't be put down to a
    // missing path.
    SetProjectDebug(false, pasta.string());
    Carrega(1, 5);
    EXPECT_FALSE(fs::exists(pasta / "TODOS_SQL.sql"));
    EXPECT_FALSE(fs::exists(pasta / "uPesqColConDBMGR"));

    SetProjectDebug(true, pasta.string());
    Carrega(1, 5);
    // Switched off before the assertions: a fatal one leaves the test at once, and the global
    // switch would otherwise stay on for later tests.
    SetProjectDebug(false);
    TStringList sqls;
    sqls.LoadFromFile((pasta / "TODOS_SQL.sql").string());
    // One statement per satellite, each on its own line. Fatal because the indexed reads below
    // need all 16 entries.
    ASSERT_EQ(sqls.Count(), 16);
    // The lines follow the order of loading, so changing that order in the reader moves these
    // indexes and the numbered file names together.
    EXPECT_EQ(sqls[0], " SELECT * FROM VW_KRH_EMP_TCOLCON_CAD  where BDCODEMP = 1 and BDCODCOL = 5");
    // Shows how the month in force is chosen: rows up to 202403 are sorted newest first and only
    // one is taken. Of 202001, 202403 and 202406 the last is filtered out and 202403 wins, which
    // is why PISCOL reads PIS-5.
    EXPECT_EQ(sqls[4], " select first 1 * from KRH_EMP_TCOLCON_DOCREF  where BDCODEMP = 1 and BDCODCOL = 5 and "
                       "BDREFCOL <= 202403 order by BDCODEMP, BDCODCOL, BDREFCOL desc ");
    EXPECT_EQ(sqls[15], " SELECT * FROM KRH_EMP_TCOLCON_PARTIDA  where BDCODEMP = 1 and BDCODCOL = 5");
    // The numbers count from 1 while the SQL list counts from 0, so 5-FDAOColConDocRef belongs to
    // sqls[4].
    const char* nomes[] = {"1-FDAOColConCad",   "2-FDAOImg",        "3-FDAOConDoc",      "4-FDAOColDoc",
                           "5-FDAOColConDocRef", "6-FDAOColParent", "7-FDAOColFis",      "8-FDAOColConFis",
                           "9-FDAOColHist",     "10-FDAOColConCalc", "11-FDAOColCalc",   "12-FDAOColFgtsGps",
                           "13-FDAOColBanco",   "14-FDAOColAdmRef", "15-FDAOColAdm",     "16-FDAOColConPartida"};
    for (const char* n : nomes) EXPECT_TRUE(fs::exists(pasta / "uPesqColConDBMGR" / (std::string(n) + ".cds"))) << n;
    // A copy reads back as the satellite's rows.
    TClientDataSet copia;
    copia.LoadFromFile((pasta / "uPesqColConDBMGR" / "1-FDAOColConCad.cds").string());
    // One row although the table has two registrations for employee 5: the copy holds what was
    // loaded, not the whole table.
    ASSERT_EQ(copia.RecordCount(), 1);
    EXPECT_EQ(copia.FieldByName("BDNOMCOL").AsString(), "Ana");
    // Read as a date and, below, as an integer, to show that the file keeps the field types and
    // not just their text.
    EXPECT_EQ(copia.FieldByName("BDDATACHEBRASILCOL").AsDateTime().Val, D(2010, 5, 6));
    EXPECT_TRUE(copia.FieldByName("BDCODCLE").AsInteger() == 3);
    fs::remove_all(pasta);
}

// Covers who frees what: the owner holds the reader, and the reader holds the satellites.
TEST_F(PesqColConTest, TheReaderOwnsItsSatellites) {
    TComponent o;
    TPesqColCon* l = TPesqColCon::CreateMgr(&o, true);
    EXPECT_EQ(l->DataModuleName(), "dmRHCadastro");
    // Only the reader is registered with the outside owner; satellites registered there too would
    // raise this count.
    EXPECT_EQ(o.ComponentCount(), 1);
    int satelites = 0;
    // The cast picks out the data access objects, so any other kind of component the reader may
    // own isn't counted. Each match adds 1.
    for (int i = 0; i < l->ComponentCount(); ++i) satelites += dynamic_cast<TDAOFactory*>(l->Components(i)) != nullptr;
    EXPECT_EQ(satelites, 16);
    EXPECT_EQ(l->DAOColConCad()->Owner(), l);
    // The satellites keep a data module of their own, which differs from the reader's
    // dmRHCadastro.
    EXPECT_EQ(l->DAOColConCad()->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(l->DAOColConPartida()->DataSetName(), "tbColCon_RH_Partida");
    // Freed with the reader (each satellite once), whether the reader goes first or its owner.
    delete l;
    EXPECT_EQ(o.ComponentCount(), 0);
    // Left undeleted on purpose: o goes out of scope next and frees the reader, which covers the
    // opposite order of destruction.
    TPesqColCon::CreateMgr(&o, false);
}
