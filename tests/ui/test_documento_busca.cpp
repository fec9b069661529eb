// The document edit's checks: a PIS, inscription number or CPF already used by another employee,
// autonomous worker or physician, the PIS check digit by master, the CPF lookups by kind, the
// spelled search by CPF prefix or name (text compared and run), and the multi-link grid.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "TextosDialogos.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uMaskEdit_Documentos_RH.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Runs the query text as given and keys each row as "column|name", for example "123.456.789-01|Ana
// Souza". The query must return BDNOMCOL besides the column asked for. Being a set, the result
// ignores row order and folds equal rows into one, so it cannot show a duplicate.
std::set<std::string> Linhas(const std::string& prSQL, const char* prColuna) {
    TSQLMGR q(nullptr);
    q.CommandText(prSQL);
    std::set<std::string> r;
    for (q.First(); !q.Eof(); q.Next()) r.insert(q.FieldByName(prColuna).AsString() + "|" + q.FieldByName("BDNOMCOL").AsString());
    return r;
}

// Valid PIS numbers (check digit) and one that is not.
const std::string PIS1 = "120.37853.71.0", PIS2 = "170.33259.50.4", PIS_ERRADO = "120.37853.71.3";
}  // namespace

// The rows are inserted once for the suite, while the edits are built anew for each test, so flags
// and masters set by one test do not reach the next. What a test expects depends on how these rows
// overlap: a change to one PIS, CPF or date can move the results of several tests.
class DocumentoBuscaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Some numbers are repeated on purpose. PIS1 belongs to employee 1 and to autonomous
        // worker 7, so each kind of master has an owner and a stranger to test. CPF 123.456.789-01
        // is on employee 1 of company 1 and employee 5 of company 2; 456.000.000-33 is on employee
        // 4 of company 1 and employee 6 of company 3.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDSITEMP) values (1, 'Um', 1, 0)",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDSITEMP) values (2, 'Dois', 2, 0)",
                // 1 Ana active; 2 Bia with a social name; 3 D'Ávila ended in 2023; 4 Caio ended
                // in 2023 but paid in the period; 5 in company 2 with Ana's CPF.
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDSITEMP) values (3, 'Inativa', 3, 1)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (3, 200001)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (3, 6, "
                "'456.000.000-33', '2020-01-01')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 200001)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (2, 200001)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 1, "
                "'123.456.789-01', '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 2, "
                "'123.999.000-11', '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 3, "
                "'321.000.000-22', '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 4, "
                "'456.000.000-33', '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (2, 5, "
                "'123.456.789-01', '2021-01-01')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Ana Souza')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202001, 'Bruno Lima')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 3, 202001, "
                "'Rui D''Ávila')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 4, 202001, 'Caio Dávila')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 5, 202101, 'Ana Souza')",
                "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDNMSOCIAL) values (1, 2, 202001, 'Bia Lima')",
                "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDUSANOMESOCIAL) values (1, 200001, 'TRUE')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '2023-06-30')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 4, '2023-06-30')",
                "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFIRRFESOCIAL) values "
                "(1, 4, 202403, '2024-03-05', 202403)",
                "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, 1, 202001, '" +
                    PIS1 + "')",
                "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, 3, 202001, '" +
                    PIS2 + "')",
                "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDPISTER) values (7, 202001, '" + PIS1 + "')",
                "insert into KRH_BASE_TMEDICOS (BDCODMED, BDCPFMED) values (9, '111.222.333-44')"});
    }

    void SetUp() override {
        // June 2024 is the current month. Employee 3's contract ended on 30/06/2023, before it,
        // which is why the PIS cases expect PIS2 to be free for employee 2.
        WP_REFERENCIA = 202406;
        LimpaDialogosRegistrados();
        empresa = new TEdit_Codigo_Search_QEV(&dono);
        empresa->SetTipoCodigo(tcEmpresas);
        // Company 1 is the starting point of the tests; a test that wants the company itself as
        // the master passes this edit to the document.
        empresa->Vale(1);
        ano = new TEdit_Date_Padrao_QEV(&dono, tedAno);
        // Takes effect only in the tests that attach this edit with SetEditAnoRH; there 2024
        // becomes the period 01/01/2024 to 31/12/2024.
        ano->SetText("2024");
        codigo = new TEdit_Codigo_Search_RH(&dono);
        // An employee code is unique only within its company, so the code edit takes the company
        // as its own master under the key column BDCODEMP.
        codigo->AddEditsMaster(empresa, "BDCODEMP");
        doc = new TMaskEdit_Documentos_RH(&dono);
    }

    // The import switch is set through a free function, not on the edit, so it would outlive the
    // test that turns it on. Resetting it here also covers a test that stops at a failed
    // assertion.
    void TearDown() override { SetImportandoConcorrentes(false); }

    // Owner handed to every edit made in SetUp; the tests delete none of them.
    TComponent dono;
    TEdit_Codigo_Search_QEV* empresa = nullptr;
    TEdit_Date_Padrao_QEV* ano = nullptr;
    TEdit_Codigo_Search_RH* codigo = nullptr;
    TMaskEdit_Documentos_RH* doc = nullptr;
};

// Each case picks the master's kind and code, types a number and searches. The answer can come by
// two ways: a refused duplicate is left in TextoInconsistencia with no dialog, while a duplicate
// accepted with a warning and a wrong check digit are told in a dialog and leave that text empty.
TEST_F(DocumentoBuscaTest, PISDuplicatesByMasterKind) {
    doc->SetTipoDocumentoRH(drhPIS);
    doc->SetEditMaster(codigo);
    struct {
        const char* nome;
        TTypeCodeRH tipo;
        int mestre;   // 0: empty
        std::string pis;
        // aceitaJa lets a duplicate pass without an inconsistency; aviso decides whether it is
        // still told in a dialog. PIS1 under contributor 2 gives one dialog with both on and
        // nothing at all with aviso off.
        bool aceitaJa, aviso;
        std::string inconsistencia;
        std::vector<std::string> dialogos;
    } casos[] = {
        {"another employee's PIS", tcColaborador, 2, PIS1, false, false, "^PIS já cadastrado em outro colaborador", {}},
        {"the employee's own PIS", tcColaborador, 1, PIS1, false, false, "", {}},
        {"new employee", tcColaborador, 0, PIS1, false, false, "^PIS já cadastrado em outro colaborador", {}},
        {"ended before the month", tcColCon, 2, PIS2, false, false, "", {}},
        {"accepted with a warning", tcContribuinte, 2, PIS1, true, true, "", {"^PIS já cadastrado em outro colaborador"}},
        {"accepted silently", tcContribuinte, 2, PIS1, true, false, "", {}},
        {"autonomous worker's number", tcTerceiro, 8, PIS1, false, false,
         "Número de inscrição já cadastrado em outro terceiro", {}},
        {"the worker's own number", tcTerceiro, 7, PIS1, false, false, "", {}},
        {"autonomous, accepted, no document yet", tcTerceiro, 8, PIS1, true, true, "",
         {"Número de inscrição já cadastrado em outro terceiro"}},
        {"wrong check digit, employee", tcColaborador, 1, PIS_ERRADO, false, false, "", {"^PIS inválido"}},
        {"wrong check digit, contributor", tcContribuinte, 1, PIS_ERRADO, false, false, "", {"^NIT/^PIS/^Pasep inválido"}},
        {"wrong check digit, autonomous", tcTerceiro, 1, PIS_ERRADO, false, false, "", {"Número de inscrição inválido"}},
    };
    // The same edits serve all the cases, so everything a case depends on is set again here, the
    // recorded dialogs included; a value left over would decide the next case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaDialogosRegistrados();
        codigo->SetTipoCodigo(c.tipo);
        // An autonomous worker belongs to no company.
        codigo->EditsMaster().clear();
        // The master list was just emptied because it carries over from the case before; the
        // company goes back in for the kinds whose code is kept per company.
        if (c.tipo != tcTerceiro) codigo->AddEditsMaster(empresa, "BDCODEMP");
        // An empty code stands for a record not saved yet: there is no own row to leave out, so
        // PIS1 is refused because of employee 1.
        if (c.mestre) codigo->Vale(c.mestre);
        else codigo->Clear();
        doc->AceitaJaCadastrado = c.aceitaJa;
        doc->MsgAvisoJaCadastrado = c.aviso;
        doc->SetText(c.pis);
        doc->Search();
        // A wrong digit marks the edit as inconsistent but leaves TextoInconsistencia empty, so
        // the flag cannot be worked out from the expected text alone.
        const bool erroDigito = c.pis == PIS_ERRADO;
        EXPECT_EQ(doc->Inconsistencia(), !c.inconsistencia.empty() || erroDigito);
        EXPECT_EQ(doc->TextoInconsistencia(), c.inconsistencia);
        EXPECT_EQ(Dialogos(), c.dialogos);
    }
    // Without a master the check digit still counts; a wrong PIS during another vendor's import
    // empties the edit silently.
    LimpaDialogosRegistrados();
    doc->SetEditMaster(nullptr);
    // With this on, the wrong number is still reported in a dialog but no longer marks the edit as
    // inconsistent.
    doc->AceitaErrado = true;
    doc->SetText(PIS_ERRADO);
    doc->Search();
    EXPECT_FALSE(doc->Inconsistencia());
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"^PIS inválido"});
    SetImportandoConcorrentes(true);
    // Searches the text typed above a second time; only the import switch differs between the two
    // searches.
    doc->Search();
    EXPECT_EQ(doc->Text(), "");
}

// The document kind is left at the edit's default, and the master's kind leads the check to the
// physicians. The CPF is registered to physician 9, so code 10 is refused and code 9 finds only
// itself.
TEST_F(DocumentoBuscaTest, PhysicianCPF) {
    doc->SetEditMaster(codigo);
    codigo->SetTipoCodigo(tcMedico);
    codigo->Vale(10);
    doc->SetText("111.222.333-44");
    doc->Search();
    EXPECT_EQ(doc->TextoInconsistencia(), "CPF já cadastrado em outro médico");
    codigo->Vale(9);
    // The text is not typed again: changing the master and searching must be enough to lift the
    // inconsistency left by code 10.
    doc->Search();
    EXPECT_FALSE(doc->Inconsistencia());
}

TEST_F(DocumentoBuscaTest, CPFKindsFoundAndMissing) {
    // A local that is destroyed before doc, which belongs to the fixture; the test detaches it
    // from doc before it ends.
    TPanel painel(&dono);
    doc->SetEditMaster(empresa);
    doc->SetEditAnoRH(ano);
    doc->SetPanel(&painel);
    doc->SetTipoDocumentoRH(drhCPFTrabalhador);
    // An empty edit is accepted here and, with multiple selection on, the panel names all the
    // workers instead of one.
    doc->AceitaVazio = true;
    doc->AceitaMultiSelecao = true;
    doc->Search();
    EXPECT_EQ(painel.Caption(), "Todos os trabalhadores");
    // The next CPF is already on file for employee 1; the search must take it as found, not refuse
    // it as a duplicate.
    doc->AceitaJaCadastrado = true;
    doc->SetText("123.456.789-01");
    doc->Search();
    EXPECT_FALSE(doc->Inconsistencia());
    EXPECT_EQ(painel.Caption(), "Ana Souza");
    doc->SetText("999.999.999-99");
    doc->Search();
    EXPECT_EQ(doc->TextoInconsistencia(), "^Trabalhador não encontrado!");
    // The name found by the search before must not stay beside a CPF that was not found.
    EXPECT_EQ(painel.Caption(), "");
    // DIRF kind reached with the up arrow: nothing reported.
    doc->SetTipoDocumentoRH(drhCPFTrabalhadorDIRF);
    doc->TeclouSetaCima = true;
    doc->SetText("999.999.999-99");
    doc->Search();
    EXPECT_FALSE(doc->Inconsistencia());
    // The flag is turned off by hand and the same text searched again, so the message that now
    // appears depends on the flag alone.
    doc->TeclouSetaCima = false;
    doc->Search();
    EXPECT_EQ(doc->TextoInconsistencia(), "^Não existe lançamento de valores para DIRF vinculado a esse CPF.");
    // Without a panel an unknown CPF is not reported.
    doc->SetPanel(nullptr);
    // The arrow flag is already off at this point, so it is not what keeps this search quiet.
    doc->SetTipoDocumentoRH(drhCPF_DIRF);
    doc->SetText("999.999.999-99");
    doc->Search();
    EXPECT_FALSE(doc->Inconsistencia());
}

TEST_F(DocumentoBuscaTest, RegistrationCPFOfAnotherContract) {
    // A CPF edit of the registration form: a condition on either key column of the masters names
    // the contract's alias.
    auto* col = new TEdit_Codigo_Search_RH(&dono);
    codigo->SetTipoCodigo(tcColaborador);
    codigo->AddEditsMaster(col, "BDCODCOL", dtInteger, "<>");
    // No employee has code 99, so the "<>" condition leaves nobody out; it is there to put a
    // second key column, BDCODCOL, into the query beside the company's.
    col->Vale(99);
    doc->SetEditMaster(codigo);
    // Employee 1 holds this CPF, and so does employee 5 of company 2; neither counts, the first
    // being the record itself and the second being in another company.
    codigo->Vale(1);
    doc->SetText("123.456.789-01");
    doc->Search();
    EXPECT_FALSE(doc->Inconsistencia());   // the company's other contract with that CPF is itself
    // Seen from employee 2, the CPF belongs to someone else in company 1, employee 1, and is
    // refused.
    codigo->Vale(2);
    doc->Search();
    EXPECT_EQ(doc->TextoInconsistencia(), "^CPF já cadastrado em outro colaborador ou contribuinte");
}

TEST_F(DocumentoBuscaTest, SpelledSearchTextAndRows) {
    doc->SetEditMaster(empresa);
    doc->SetEditAnoRH(ano);
    doc->SetTipoDocumentoRH(drhCPFTrabalhador);
    // The window is created before SearchComponent is used, both here and in the typed key test.
    doc->CreateWnd();
    ASSERT_NE(doc->SearchComponent(), nullptr);
    EXPECT_EQ(doc->SearchComponent()->TableName, "SP_KRH_EMP_TCOLCON_CAD");
    EXPECT_EQ(doc->SearchComponent()->LimiteBusca, 99);
    // Seven bare digits, to show that a partial CPF gets its punctuation before it is compared:
    // 1234567 becomes 123.456.7.
    const std::string sql = doc->getSearchSelect("1234567");
    // Fixed head of the query. It takes the registration row with the latest month up to W_ANOMES,
    // or the earliest one if there is none, and prefers the social name where the company uses it:
    // employee 2 is stored as Bruno Lima and comes out as Bia Lima. The outer query groups by CPF,
    // so a worker with several contracts gives one row.
    const std::string inicio =
        "select BDCPFCOL, BDNOMCOL from (select BDCPFCOL, max(BDNOMCOL) as BDNOMCOL from (select COL.BDCPFCOL, case when "
        "(FIS.BDNMSOCIAL <> '' and PAR.BDUSANOMESOCIAL = 'TRUE') then FIS.BDNMSOCIAL else CAD.BDNOMCOL end BDNOMCOL from "
        "KRH_EMP_TCOLCON COL inner join TEMPRESAS EMP on (COL.BDCODEMP = EMP.BDCODEMP) left outer join KRH_EMP_TRESCISAO "
        "RESC on (RESC.BDCODEMP = COL.BDCODEMP) and (RESC.BDCODCOL = COL.BDCODCOL) left outer join(select X.BDCODEMP, "
        "X.BDCODCOL, X.BDEMAIL2COL, coalesce((select max(D1.BDREFCOL) from KRH_EMP_TCOLCON_CAD D1 where "
        "D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL and cast(D1.BDREFCOL as varchar(6)) <= (select "
        "trim(rdb$get_context('USER_SESSION', 'W_ANOMES')) from RDB$DATABASE)), (select min(D1.BDREFCOL) from "
        "KRH_EMP_TCOLCON_CAD D1 where D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL)) as BDREFCOL from "
        "KRH_EMP_TCOLCON X) CAD_REF_MAX on (CAD_REF_MAX.BDCODEMP = COL.BDCODEMP) and (CAD_REF_MAX.BDCODCOL = "
        "COL.BDCODCOL) join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = CAD_REF_MAX.BDCODEMP and CAD.BDCODCOL = "
        "CAD_REF_MAX.BDCODCOL and CAD.BDREFCOL = CAD_REF_MAX.BDREFCOL) left join KRH_EMP_TCOLCON_FIS FIS on "
        "(FIS.BDCODEMP = CAD_REF_MAX.BDCODEMP and FIS.BDCODCOL = CAD_REF_MAX.BDCODCOL and FIS.BDREFCOL = (select "
        "max(BDREFCOL) from KRH_EMP_TCOLCON_FIS where BDCODEMP = CAD.BDCODEMP and BDCODCOL = CAD.BDCODCOL and BDREFCOL "
        "<= CAD_REF_MAX.BDREFCOL)) left join KRHF_BASE_TEMPPAR PAR on (CAD.BDCODEMP = PAR.BDCODEMP and PAR.BDREFEMP = "
        "(select max(BDREFEMP) from KRHF_BASE_TEMPPAR where BDCODEMP = PAR.BDCODEMP and BDREFEMP <= "
        "CAD_REF_MAX.BDREFCOL)) where ";
    // Fixed tail: the company and the period. A contract is in if it began by the end of the year
    // and did not end before its start, or if any of five payroll tables has a payment from 202401
    // to 202412. Employees 3 and 4 both ended on 30/06/2023; only 4 has a payment, in 202403, so
    // only 4 is in. The text is compared exactly, runs of spaces included.
    const std::string fim =
        "EMP.BDCODEMP = 1  and ((COL.BDDATAADMCOL <= '12/31/2024') and ((RESC.BDDATARESCISAO is null) or "
        "(coalesce(RESC.BDDATAPAGRESCISAO, RESC.BDDATARESCISAO) >= '01/01/2024')) or (exists(select fc.bdcodemp        "
        "from KRHF_EMP_TFOLHACOMP fc        where fc.BDCODEMP = COL.BDCODEMP and        fc.BDCODCOL = COL.BDCODCOL and  "
        "      fc.BDREFIRRFESOCIAL >= 202401 and fc.BDREFIRRFESOCIAL <=202412) OR exists(select fc.bdcodemp        from "
        "KRHF_EMP_TFOLHACOMPINT fc        where fc.BDCODEMP = COL.BDCODEMP and        fc.BDCODCOL = COL.BDCODCOL and  "
        "      fc.BDREFIRRFESOCIAL >= 202401 and fc.BDREFIRRFESOCIAL <=202412) OR exists(select fc.bdcodemp        from "
        "KRHF_EMP_TFOLTOMCOMP fc        where fc.BDCODEMP = COL.BDCODEMP and        fc.BDCODCOL = COL.BDCODCOL and  "
        "      fc.BDREFIRRFESOCIAL >= 202401 and fc.BDREFIRRFESOCIAL <=202412) OR exists(select fc.bdcodemp        from "
        "KRHF_EMP_TFOLTOMCOMPINT fc        where fc.BDCODEMP = COL.BDCODEMP and        fc.BDCODCOL = COL.BDCODCOL and "
        "       fc.BDREFIRRFESOCIAL >= 202401 and fc.BDREFIRRFESOCIAL <=202412) OR exists(select fc.bdcodemp        from "
        "KRHF_EMP_TFOLHAAVULSA fc        where fc.BDCODEMP = COL.BDCODEMP and        fc.BDCODCOL = COL.BDCODCOL and  "
        "      fc.BDREFIRRFESOCIAL >= 202401 and fc.BDREFIRRFESOCIAL <=202412)) )) group by BDCPFCOL)";
    // The filter goes between the fixed head and tail. With % at both ends it matches the digits
    // anywhere in the CPF, not just at the start.
    EXPECT_EQ(sql, inicio + "(COL.BDCPFCOL like '%123.456.7%') and " + fim);
    // filtro is the one part of the query that changes with the typed text; linhas is what the
    // whole query returns when run. Digits, with or without punctuation, search the CPF, anything
    // else searches the name, and an empty text adds no filter.
    struct {
        const char* texto;
        const char* filtro;
        std::set<std::string> linhas;
    } casos[] = {
        {"123", "(COL.BDCPFCOL like '%123%') and ", {"123.456.789-01|Ana Souza", "123.999.000-11|Bia Lima"}},
        {"123456", "(COL.BDCPFCOL like '%123.456%') and ", {"123.456.789-01|Ana Souza"}},
        {"123.999.0", "(COL.BDCPFCOL like '%123.999.0%') and ", {"123.999.000-11|Bia Lima"}},
        {"12345678901", "(COL.BDCPFCOL like '%123.456.789-01%') and ", {"123.456.789-01|Ana Souza"}},
        // A name in the Portuguese collation: the apostrophe is quoted; the one ended before the
        // period is out, the one paid in it is in.
        {"D'Ávila", "(CAD.BDNOMCOL collate WIN_PTBR like '%D''Ávila%') and ", {}},
        {"ávila", "(CAD.BDNOMCOL collate WIN_PTBR like '%ávila%') and ", {"456.000.000-33|Caio Dávila"}},
        {"", "", {"123.456.789-01|Ana Souza", "123.999.000-11|Bia Lima", "456.000.000-33|Caio Dávila"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The text is compared first and then run, so a case fails both when the query changes and
        // when the database answers it differently. Empty text returns employees 1, 2 and 4: 3 is
        // outside the period and 5 is in company 2.
        const std::string s = doc->getSearchSelect(c.texto);
        EXPECT_EQ(s, inicio + c.filtro + fim);
        EXPECT_EQ(Linhas(s, "BDCPFCOL"), c.linhas);
    }
    // The terminated worker shows when the period reaches back to the termination.
    ano->SetText("2023");
    // Only the year edit changed, so the period is read each time the query is built. With 2023
    // the start moves back to 01/01/2023 and the end on 30/06/2023 falls inside it.
    EXPECT_EQ(Linhas(doc->getSearchSelect("D'Ávila"), "BDCPFCOL"), std::set<std::string>{"321.000.000-22|Rui D'Ávila"});
}

TEST_F(DocumentoBuscaTest, TypedKeyOpensThePopupUnlessAGridTakesIt) {
    doc->SetEditMaster(empresa);
    doc->SetTipoDocumentoRH(drhCPFTrabalhador);
    doc->CreateWnd();
    Word k = 0x61;   // keypad 1
    doc->KeyDown(k, 0);
    // The keypad code has to reach the search as the character it types, "1", not as the key's
    // number.
    EXPECT_EQ(doc->SearchComponent()->UltimaChave(), "1");
    EXPECT_EQ(doc->SearchComponent()->Linhas().size(), 2u);   // company 1's CPFs starting with 1
    Word seta = 38;                                            // an arrow moves, it opens nothing
    doc->KeyDown(seta, 0);
    EXPECT_EQ(doc->SearchComponent()->UltimaChave(), "1");
    int grade = 0;
    // With a grid handler set, KeyDown passes the key to it and does not search: the counter goes
    // to 1 and the last search stays "1" instead of becoming "2".
    doc->OnKeyDownGrid = [&](TObject*, Word&, TShiftState) { ++grade; };
    Word k2 = 0x62;
    doc->KeyDown(k2, 0);
    EXPECT_EQ(grade, 1);
    EXPECT_EQ(doc->SearchComponent()->UltimaChave(), "1");   // the grid took the key
}

TEST_F(DocumentoBuscaTest, SpelledSearchOfTheS5002Import) {
    doc->SetEditMaster(empresa);
    doc->SetTipoDocumentoRH(drhCPFImpFicha5002);
    // This kind reads a stored procedure instead of the contract tables. The company goes in as
    // the text of a condition, and the last two arguments carry the search: both null when nothing
    // was typed, 1 and the text for digits, 2 and the text for a name.
    EXPECT_EQ(doc->getSearchSelect(""), " SELECT BDCPF as BDCPFCOL, BDNOME AS BDNOMCOL  FROM SP_KRHF_IMPORTAFICHA5002("
                                        "'ARQ.BDCODEMP = 1', '', '',  NULL,  NULL, 2, null, null)");
    EXPECT_EQ(doc->getSearchSelect("123"), " SELECT BDCPF as BDCPFCOL, BDNOME AS BDNOMCOL  FROM SP_KRHF_IMPORTAFICHA5002("
                                           "'ARQ.BDCODEMP = 1', '', '',  NULL,  NULL, 2, 1, '123')");
    const std::string nome = doc->getSearchSelect("D'Ávila");
    EXPECT_EQ(nome, " SELECT BDCPF as BDCPFCOL, BDNOME AS BDNOMCOL  FROM SP_KRHF_IMPORTAFICHA5002("
                    "'ARQ.BDCODEMP = 1', '', '',  NULL,  NULL, 2, 2, 'D''Ávila')");
    // Run as well as compared, to prove that the doubled apostrophe gives valid SQL and that the
    // procedure takes these arguments. The suite inserts no imported forms, so no row may come
    // back.
    TSQLMGR q(nullptr);
    q.CommandText(nome);
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(DocumentoBuscaTest, CPFsWithMoreThanOneLink) {
    doc->SetTipoDocumentoRH(drhCPFMultVinc);
    EXPECT_EQ(doc->GetDescricaoTodos(), "Todos os CPF's");
    EXPECT_EQ(doc->GetDescricaoSelecionados(), "Trabalhadores selecionados");
    EXPECT_EQ(doc->CaptionSelecao(), "Seleção de CPF com mais de um vínculo");
    TDAOFactory* m = doc->SetConsultaGrade();
    // Stops the test here, since the loop below uses the pointer.
    ASSERT_NE(m, nullptr);
    std::vector<std::string> cpfs;
    // Kept in a vector, not a set, so a CPF listed once for each contract would fail. Ana's is on
    // employee 1 of company 1 and employee 5 of company 2 and must appear once; 456.000.000-33 is
    // also on two contracts, one of them in company 3, whose BDSITEMP is 1, and must not appear.
    for (m->First(); !m->Eof(); m->Next()) cpfs.push_back(m->FieldByName("CPF").AsString() + "|" + m->FieldByName("Nome").AsString());
    EXPECT_EQ(cpfs, std::vector<std::string>{"123.456.789-01|Ana Souza"});
}
