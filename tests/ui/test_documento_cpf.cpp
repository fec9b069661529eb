// The CPF document edit and the people it lists by its kind: the income-statement kinds add the
// yearly tax table, labour claims and separate payrolls to the CPF search, read from the edit
// that owns the registration manager (or owns its owner).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uMaskEdit_Documentos_RH.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

using L = std::map<std::string, std::string>;

// Walks the manager from First to Eof and leaves its cursor at the end. The map is keyed by CPF,
// so the row order is lost and a CPF that comes twice keeps the name of its later row: a
// comparison of maps checks who is listed, not how many rows came.
L Lista(TDAOFactory* prMgr, const char* prCPF = "CPF", const char* prNome = "Nome") {
    L r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r[prMgr->FieldByName(prCPF).AsString()] = prMgr->FieldByName(prNome).AsString();
    return r;
}

// A and E hold contracts 1 and 4 of company 1. IVO, OUTRA and ANTES are only in the yearly table,
// LIA and VELHO only in the labour claims, so one of these five turning up in a list tells which
// source brought it in.
const std::string A = "111.111.111-11", E = "555.555.555-55", IVO = "101.101.101-01", OUTRA = "202.202.202-02",
                  ANTES = "303.303.303-03", LIA = "404.404.404-04", VELHO = "505.505.505-05";

}  // namespace

class DocumentoCPFTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Inserted once and shared by the tests of the suite, so a new row here can change the
        // exact lists they expect. Contract 4 ends on 2023-06-30, before the year asked for, and
        // its payroll of 202404 counts as kind 7 because BDCODTCA 5 is tied to BDCODCTP 7.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (1, 'Um', 1)",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (3, 'Tres', 3)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 1, '" + A +
                    "', '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (1, 4, '" + E +
                    "', '2020-01-01')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Ana')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 4, 202001, 'Eva')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 4, '2023-06-30')",
                // The yearly table: company 1 in 2024, company 3 in 2024, company 1 in 2023.
                "insert into KRH_EMP_TCOLCON_ANO_CPF (BDCODEMP, BDCPFCOL, BDANOFUNC, BDNOMCOL) values (1, '" + IVO +
                    "', 2024, 'Ivo Anual')",
                "insert into KRH_EMP_TCOLCON_ANO_CPF (BDCODEMP, BDCPFCOL, BDANOFUNC, BDNOMCOL) values (3, '" + OUTRA +
                    "', 2024, 'Outra Empresa')",
                "insert into KRH_EMP_TCOLCON_ANO_CPF (BDCODEMP, BDCPFCOL, BDANOFUNC, BDNOMCOL) values (1, '" + ANTES +
                    "', 2023, 'Outro Ano')",
                // Labour claims: a person who was no employee, the employee ended before 2024, and a
                // claim charged in 2023.
                "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL, BDNOMCOL) values (1, 1, '" +
                    LIA + "', null, 'Lia Reclamante')",
                "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL, BDNOMCOL) values (1, 2, '" +
                    E + "', 4, 'Eva Reclamante')",
                "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL, BDNOMCOL) values (1, 3, '" +
                    VELHO + "', null, 'Velho')",
                "insert into KRH_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO) values (1, 1, 202405)",
                "insert into KRH_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO) values (1, 2, 202406)",
                "insert into KRH_TENCARGOS_RT (BDCODEMP, BDCHAVE, BDREFPGTO) values (1, 3, 202305)",
                "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP) values (5, 7)",
                "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDREFIRRFESOCIAL) values "
                "(1, 4, 5, '2024-04-10', 202404)",
                "insert into KRH_ESOCIAL_INFOIRRF_5002 (BDCPF, BDINSCRICAO, BDREF, BDSEQ, BDTPVALOR, BDCODEMP, "
                "BDCODCOL) values ('" + A + "', '1', 202403, 1, 11, 1, 1)"});
    }

    // Runs before each test on a new fixture object, so a kind or text set by one test does not
    // reach the next. WP_REFERENCIA lives outside the fixture and is set before the edits are
    // built.
    void SetUp() override {
        WP_REFERENCIA = 202412;
        empresa = new TEdit_Codigo_Search_QEV(&dono);
        empresa->SetTipoCodigo(tcEmpresas);
        empresa->Vale(1);
        ano = new TEdit_Date_Padrao_QEV(&dono, tedAno);
        ano->SetText("2024");
        doc = new TMaskEdit_Documentos_RH(&dono);
        // The search takes its company and year from these two edits, here company 1 and 2024.
        doc->SetEditMaster(empresa);
        doc->SetEditAnoRH(ano);
    }

    TComponent dono;
    TEdit_Codigo_Search_QEV* empresa = nullptr;
    TEdit_Date_Padrao_QEV* ano = nullptr;
    TMaskEdit_Documentos_RH* doc = nullptr;
};

// The length follows the mask without its leading "!" and the parts after the first semicolon:
// 999.99999.99.9 has 14 characters and 9999999999/99 has 13. A changed mask needs its length
// changed with it.
TEST_F(DocumentoCPFTest, TheKindSetsTheMaskAndEmptiesTheEdit) {
    doc->SetText("123");
    doc->SetTipoDocumentoRH(drhPIS);
    EXPECT_EQ(doc->TipoDocumento(), tdOutros);
    EXPECT_EQ(doc->EditMask(), "!999.99999.99.9;1; ");
    EXPECT_EQ(doc->MaxLength(), 14);
    // The "123" typed under the earlier kind must not survive under a mask it was not typed for.
    EXPECT_EQ(doc->Text(), "");
    doc->SetTipoDocumentoRH(drhTitEleitor);
    EXPECT_EQ(doc->EditMask(), "!9999999999/99;1; ");
    EXPECT_EQ(doc->MaxLength(), 13);
    EXPECT_EQ(doc->GetEditEmpresa(), empresa);
    EXPECT_EQ(doc->GetEditData(), ano);
}

TEST_F(DocumentoCPFTest, WorkersWithIncomeStatementValues) {
    doc->SetTipoDocumentoRH(drhCPFTrabalhadorDIRF);
    TRH_COLCON_CADMGR* m = doc->SetConsultaDAO();
    ASSERT_NE(m, nullptr);
    // Ownership is more than clean-up here: the manager looks at its owner to learn the document
    // kind.
    EXPECT_EQ(m->Owner(), doc);
    // The yearly table's people of the company and year, not those of company 3 or of 2023. E
    // ended before the year and comes through the separate payroll of April.
    EXPECT_EQ(Lista(m), (L{{A, "Ana"}, {E, "Eva"}, {IVO, "Ivo Anual"}}));
    // The union takes its year from the start date, 2024, even with 0.0 as the end date, and
    // repeats the company condition it was given. The text is matched exactly, double blanks
    // included.
    const std::string sql = m->GetSQL_CPF_Ativo("EMP.BDCODEMP = 1", EncodeDate(2024, 1, 1), 0.0, "");
    EXPECT_NE(sql.find("  Union All  Select BDCPFCOL, BDNOMCOL FROM KRH_EMP_TCOLCON_ANO_CPF EMP  where EMP.BDCODEMP = 1 "
                       "and  EMP.BDANOFUNC = 2024) group by BDCPFCOL"),
              std::string::npos);

    // A manager owned by a component of the edit reads the same kind.
    auto* dono2 = new TComponent(doc);
    std::unique_ptr<TRH_COLCON_CADMGR> m2(TRH_COLCON_CADMGR::CreateMgr(dono2, false));
    // Taken out of dono2, the manager has no owner to ask for a kind, and the unique_ptr alone is
    // left to free it.
    dono2->RemoveComponent(m2.get());
    EXPECT_FALSE(m2->DonoEhDocumento(drhCPFTrabalhadorDIRF));   // no longer owned
    TRH_COLCON_CADMGR* m3 = TRH_COLCON_CADMGR::CreateMgr(dono2, false);
    // Here the edit is two steps up: m3 belongs to dono2, which belongs to doc.
    EXPECT_TRUE(m3->DonoEhDocumento(drhCPFTrabalhadorDIRF));
    // The kind must match exactly; the other income-statement kind does not count as the same.
    EXPECT_FALSE(m3->DonoEhDocumento(drhCPF_DIRF));
    // The check list's own union of the yearly table keeps to the company, CPF and year too.
    const std::string lista = m3->GetSQL_CPF_Ativo_CheckBox("BDCODEMP = 1", EncodeDate(2024, 1, 1), 0.0, IVO);
    // rfind with position 0 can only match at the start of the text, so this is a "starts with"
    // check.
    EXPECT_EQ(lista.rfind("select * from (select BDCPFCOL as \"CPF\", BDNOMCOL as \"Nome\" from (", 0), 0u);
    EXPECT_NE(lista.find(")  Union All  Select BDCPFCOL, BDNOMCOL FROM KRH_EMP_TCOLCON_ANO_CPF EMP  where "
                         "EMP.BDCODEMP = 1 and  (EMP.BDCPFCOL = '" + IVO + "')  and  EMP.BDANOFUNC = 2024) GROUP BY 1,2  "),
              std::string::npos);
    // The CPF condition applies to the contracts as well as to the yearly table, so Ana and Eva
    // drop out and one person is left.
    m3->Select_CPF_Ativo_CheckBox("BDCODEMP = 1", EncodeDate(2024, 1, 1), 0.0, IVO);
    EXPECT_EQ(Lista(m3), (L{{IVO, "Ivo Anual"}}));
    // A head office: the yearly table's rows of the companies under it.
    m3->Select_CPF_Ativo_CheckBox("((BDCODEMP = 1) or (BDCODMATRIZ = 1))", EncodeDate(2024, 1, 1), 0.0, "");
    // Company 3 is its own head office (BDCODMATRIZ 3), so OUTRA fails both halves of the
    // condition. Only the two CPFs are counted, as the contract holders may be listed beside them.
    EXPECT_EQ(Lista(m3).count(IVO), 1u);
    EXPECT_EQ(Lista(m3).count(OUTRA), 0u);
    // With no company condition the year alone decides: a start date in 2023 brings in ANTES and
    // leaves out IVO, whose row is of 2024.
    m3->Select_CPF_Ativo_CheckBox("", EncodeDate(2023, 1, 1), 0.0, "");
    EXPECT_EQ(Lista(m3).count(ANTES), 1u);
    EXPECT_EQ(Lista(m3).count(IVO), 0u);
}

// Claims 1 and 2 are charged in 202405 and 202406, inside 202401 to 202412; claim 3, in 202305, is
// outside, so VELHO is missing. Claim 2 passes although it has a contract code, because that
// contract ended before 2024-01-01.
TEST_F(DocumentoCPFTest, PeopleOfTheIncomeStatement) {
    doc->SetTipoDocumentoRH(drhCPF_DIRF);
    TRH_COLCON_CADMGR* m = doc->SetConsultaDAO();
    ASSERT_NE(m, nullptr);
    // The yearly table, the claims charged in the year (a person who was no employee, or whose
    // contract ended before it) and the separate payrolls of kind 7.
    EXPECT_EQ(Lista(m), (L{{A, "Ana"}, {E, "Eva Reclamante"}, {IVO, "Ivo Anual"}, {LIA, "Lia Reclamante"}}));
    // The two dates become the months 202401 and 202412 for the charges and payrolls, while the
    // end of contract is compared with the full start date.
    const std::string sql = m->GetSQL_CPF_Ativo("EMP.BDCODEMP = 1", EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31),
                                                "");
    EXPECT_NE(sql.find(" WHERE ((REC.bdcodcol IS NULL)  OR (resc.bddatarescisao < '2024/01/01')) AND EMP.BDCODEMP = 1 "
                       "AND EN.BDREFPGTO between 202401 and 202412 group by REC.BDCPFCOL "),
              std::string::npos);
    EXPECT_NE(sql.find("select FA.BDCODEMP, FA.BDCODCOL from KRHF_EMP_TFOLHAAVULSA FA join TEMPRESAS EMP on "
                       "(EMP.BDCODEMP = FA.BDCODEMP) join KRH_BASE_TTIPOCALCAVUL TCA on (TCA.BDCODTCA = FA.BDCODTCA) "
                       "where EMP.BDCODEMP = 1 and  (FA.bdrefirrfesocial between 202401 and 202412) and "
                       "(TCA.BDCODCTP = 7)"),
              std::string::npos);
    // The alias in the searched text ties this to the form of union used by the other kind. Ivo,
    // who is only in the yearly table, is still in the list above.
    EXPECT_EQ(sql.find("KRH_EMP_TCOLCON_ANO_CPF EMP "), std::string::npos);
}

TEST_F(DocumentoCPFTest, OtherKindsAddNoUnion) {
    doc->SetTipoDocumentoRH(drhCPFTrabalhador);
    TRH_COLCON_CADMGR* m = doc->SetConsultaDAO();
    ASSERT_NE(m, nullptr);
    // Eva stays although her contract ended in 2023: this kind lists contract holders without
    // asking for values in the year.
    EXPECT_EQ(Lista(m), (L{{A, "Ana"}, {E, "Eva"}}));
    EXPECT_EQ(m->GetSQL_CPF_Ativo_CheckBox("", 0.0, 0.0, "").find("KRH_EMP_TCOLCON_ANO_CPF"), std::string::npos);
    doc->SetTipoDocumentoRH(drhCPFImpFicha5002);
    // The manager is fetched again after the kind changes. Only A has a row in
    // KRH_ESOCIAL_INFOIRRF_5002, so Eva's contract is not enough here.
    m = doc->SetConsultaDAO();
    EXPECT_EQ(Lista(m), (L{{A, "Ana"}}));
    doc->SetTipoDocumentoRH(drhPIS);
    // A kind that lists no people gives a null manager, so callers have to check the result before
    // using it.
    EXPECT_EQ(doc->SetConsultaDAO(), nullptr);
}
