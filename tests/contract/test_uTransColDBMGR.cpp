// Transfer records and reasons: the import and cascade hooks, the queries of calculations,
// provisions and reports (texts compared and run on the schema) and the reasons' list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/uPrepTranDB.h"
#include "contract/uPrepTranDBMGR.h"
#include "contract/uTransColDBMGR.h"
#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Takes the common base class, so it serves both the transfers' and the reasons' managers. Values
// are compared as text in the order of the query, and the walk leaves the cursor on the last row.
std::vector<std::string> Coluna(TDAOFactory* m, const char* prCampo) {
    std::vector<std::string> out;
    for (m->First(); !m->Eof(); m->Next()) out.push_back(m->FieldByName(prCampo).AsString());
    return out;
}

}  // namespace

// Two transfers of March 2023 feed the whole suite: one between registered companies, visible from
// both sides, and one whose destination is known only by its CNPJ.
class TransColTest : public DbTest {
protected:
    // The base setup is hidden by this method and has to run first, because the script needs the
    // database it prepares.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Transfer 1/10 to 2/20 is recorded three times: in the transfer itself, as the start date
        // of 2/20 and as its admission of type 3 with the CNPJ of company 1. Its own CNPJ is an
        // empty mask, so reports must take that number from the company's registration. Reason 0
        // checks that zero is a usable code, and reason 8, of movement 0, must stay out of the
        // transfer lists.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Um', '11.111.111/0001-11')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Dois', '22.222.222/0001-22')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Empresa Dois')",
            "insert into KRH_BASE_TMOTRAIS (BDCODMRAIS, BDDESCMRAIS) values (30, 'Transferência com ônus')",
            "insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDDESCMFG) values (5, 'N1')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDCODMRAIS, BDCODMFGENT, BDJCPRES) "
            "values (0, 'Sem motivo', 1, null, null, 'FALSE')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDCODMRAIS, BDCODMFGENT, BDJCPRES) "
            "values (7, 'Transferência', 1, 30, 5, 'TRUE')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (8, 'Pedido de demissão', 0)",
            // 1/10 went to 2/20 on 1 March; 1/11 to an unregistered company on 15 March.
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
            "BDDATATRF, BDCNPJEMP) values (1, 10, 2, 20, 7, '2023-03-01', '  .   .   /    -')",
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
            "BDDATATRF, BDCNPJEMP) values (1, 11, null, null, 7, '2023-03-15', '99.999.999/0001-99')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 10, 202001, 'Ana')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 20, 202001, 'Ana')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 11, 202001, 'Bia')",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATATRFCOL) values (2, 20, '2023-03-01')",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOADMCOL, BDCNPJEMPANT) values (2, 20, "
            "202303, 3, '11.111.111/0001-11')",
            "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDLIQUIDO) values (1, 10, 202302, 500)",
        });
    }
};

// Checks the names that generic import and deletion code asks this manager for, then the cascade
// condition built from the current record.
TEST_F(TransColTest, ImportAndCascadeHooks) {
    TComponent owner;
    // With both flags true the manager works on the registration module; with both false, as
    // created further down, on the query module.
    TTransColMGR* m = TTransColMGR::CreateMgr(&owner, true, true);
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(m->DataSetName(), "tbTransCol");
    EXPECT_EQ(m->TableName(), "KRH_EMP_TTRANSCOL");
    EXPECT_EQ(TTransColMGR::CreateMgr(&owner, false, false)->DataModuleName(), "dmRHEmpresaConsulta");
    // The import locates a transfer by its destination contract, not by its origin, and the index
    // lists the contract before the company.
    EXPECT_EQ(m->GetIndiceEspecialImportacao(), "BDCODCOLDEST;BDCODEMPDEST");
    // Translates the contract's key columns into the destination columns of the transfer. The
    // match ignores case, and a column that is not part of the key comes back unchanged.
    EXPECT_EQ(m->GetTrocaNomeCampoAggregado("bdcodcol"), "BDCODCOLDEST");
    EXPECT_EQ(m->GetTrocaNomeCampoAggregado("BDCODEMP"), "BDCODEMPDEST");
    EXPECT_EQ(m->GetTrocaNomeCampoAggregado("BDDATATRF"), "BDDATATRF");
    // The inverse translation, from the transfer's destination columns to the parent's key.
    EXPECT_EQ(m->GetTrocaNomeCampoParent("BDCODCOLDEST"), "BDCODCOL");
    EXPECT_EQ(m->GetTrocaNomeCampoParent("BDCODEMPDEST"), "BDCODEMP");
    EXPECT_EQ(m->GetTrocaNomeCampoParent("BDCODPTRAN"), "BDCODPTRAN");
    // Searches by origin and leaves the cursor on the transfer found. The cascade hook below reads
    // its values from that record, so the search has to succeed first.
    ASSERT_TRUE(m->Search_Calc(1, 10));
    std::string t, c;
    // Fills table and condition through its two arguments. The condition uses the origin columns,
    // although the import and the name translation above work on the destination.
    m->OnGetDados_DeleteCascadeManual(t, c);
    EXPECT_EQ(t, "KRH_EMP_TTRANSCOL");
    EXPECT_EQ(c, "BDCODEMPORIG = 1 and BDCODCOLORIG = 10");
    EXPECT_EQ(m->GetDATATRF().Val, EncodeDate(2023, 3, 1).Val);
    // Contract 2/20 exists only as a destination, so a search by origin must not find it.
    EXPECT_FALSE(m->Search_Calc(2, 20));
}

// Runs the selections used by calculations, from the origin and from the destination side. They
// differ in what a contract code below 1 means, so the codes 0 and -1 cannot be swapped freely
// between them.
TEST_F(TransColTest, CalculationQueries) {
    TComponent owner;
    TTransColMGR* m = TTransColMGR::CreateMgr(&owner, false, false);
    // Zero stands for no contract filter: both transfers out of company 1 are returned.
    m->Select_Calc_Ind(1, 0);
    EXPECT_EQ(Coluna(m, "BDCODCOLORIG"), (std::vector<std::string>{"10", "11"}));
    // Coluna has stopped on the last row, so these fields are those of contract 11.
    EXPECT_EQ(m->FieldByName("BDCODMRAIS").AsInteger(), 30);
    // The month is derived from the transfer date as year times 100 plus month: 2023-03-15 gives
    // 202303.
    EXPECT_EQ(m->FieldByName("BDREFTRANS").AsInteger(), 202303);
    m->Select_Calc_Ind(1, -1);
    EXPECT_EQ(m->RecordCount(), 2) << "below 1: every employee";
    m->Select_Calc_Ind_Dest(2, 20);
    EXPECT_EQ(Coluna(m, "BDCODCOLORIG"), std::vector<std::string>{"10"});
    m->Select_Calc_Ind_Dest(2, -1);
    EXPECT_TRUE(m->IsEmpty()) << "a negative code is a filter";
    // Zero again means every contract of the company. The row describes the arrival: the date
    // comes under BDDATATRFDEST and the origin contract is blank.
    m->Select_Calc_Ind_Novo(2, 0);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDCODCOLORIG").AsString(), "");
    EXPECT_EQ(m->FieldByName("BDDATATRFDEST").AsDateTime().Val, EncodeDate(2023, 3, 1).Val);
    // Starts from the destination contract and follows the transfer back: the 500 of 202302 is
    // stored under 1/10, yet it is asked for as 2/20.
    m->Select_Calc_Ad13_Origem(2, 20);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDLIQUIDOAD").AsFloat(), 500.0);
    EXPECT_EQ(m->FieldByName("BDREFA13").AsInteger(), 202302);
    EXPECT_EQ(TTransColMGR::getSqlFuncaoQuadroTrans(2, 20),
              "select * from VW_TCOLCON_VINCDIA x  where x.bdcodemp = 2  and x.bdcodcol = 20");
    // The suite writes no link or daily rows for 2/20, so the result is empty; running it shows
    // that the view and its columns exist in the schema.
    m->CommandText(TTransColMGR::getSqlFuncaoQuadroTrans(2, 20), 0);
    EXPECT_TRUE(m->IsEmpty());
}

// The caller's conditions name BDCODEMP and BDCODCOL, while the transfer table needs the
// destination columns, so the text has to be rewritten before it is used.
TEST_F(TransColTest, ProvisionRewritesAMultiSelectionByPosition) {
    TComponent owner;
    TTransColMGR* m = TTransColMGR::CreateMgr(&owner, false, false);
    // The selection is kept per connection: written on the manager's own.
    m->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 2, 20)");
    // The contract column appears here twice, and only the first is to be renamed. Replacing every
    // occurrence would turn F.BDCODCOL into F.BDCODCOLDEST, a column the selection table is not
    // given here.
    const std::string wMulti =
        "BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCOL')";
    m->Select_Provisao("BDCODEMP = 2", wMulti, 202303);
    // The month 202303 becomes the closed interval from 03/01 to 03/31, and both conditions now
    // point to the destination while the inner select is untouched.
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_EMP_TTRANSCOL where BDDATATRF between '03/01/2023' and '03/31/2023' and BDCODEMPDEST = "
              "2 and BDCODCOLDEST in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCOL')");
    EXPECT_EQ(Coluna(m, "BDCODCOLDEST"), std::vector<std::string>{"20"});
    // An empty company condition adds no restriction, and a plain equality is rewritten just like
    // the multiple selection.
    m->Select_Provisao("", "BDCODCOL = 20", 202303);
    EXPECT_EQ(m->RecordCount(), 1);
    // Both transfers are dated in March, so February gives nothing even without filters.
    m->Select_Provisao("", "", 202302);
    EXPECT_TRUE(m->IsEmpty());
}

// Covers the register, the variant that reads only the admission data, and the transfer report
// with its types and orderings.
TEST_F(TransColTest, RegisterAndReportQueries) {
    TComponent owner;
    TTransColMGR* m = TTransColMGR::CreateMgr(&owner, false, false);
    // The column name is accepted in lower case too.
    m->Select_Registro_Colaboradores("bdcodemp = 1", "", 202303);
    ASSERT_EQ(m->RecordCount(), 2) << "the exits of company 1; its entries are none";
    m->Select_Registro_Colaboradores("BDCODEMP = 2", "BDCODCOL = 20", 202303);
    ASSERT_EQ(m->RecordCount(), 1);
    // In the register 1 marks an entry, whereas in the report further down an entry has
    // BDTIPOTRANS 0; the two codes must not be mixed.
    EXPECT_EQ(m->FieldByName("BDTIPO").AsInteger(), 1);
    EXPECT_EQ(m->FieldByName("BDCNPJEMP").AsString(), "11.111.111/0001-11") << "the other company's, registered";
    // The name is the one registered by month in TEMPRESAS_REF, not the short 'Um' of TEMPRESAS.
    EXPECT_EQ(m->FieldByName("BDNOMEMP").AsString(), "Empresa Um");

    // The company is given as a bare code and the contract as a condition. The month passed does
    // not appear in the text: the rows are chosen by the admission type alone.
    m->Select_Registro_Col_Transf_Somente_Cadastro("2", "BDCODCOL = 20", 202303);
    EXPECT_EQ(m->GetCommandText(),
              " select ADM.BDCODEMP, ADM.BDCODCOL, ADM.BDTIPOADMCOL, PART.BDDATATRFCOL, ADM.BDCNPJEMPANT, "
              "REF.BDNOMEMP, EMP.BDCODEMP BDCODEMPANT  from VW_KRH_EMP_TCOL_ADM ADM  left outer join "
              "KRH_EMP_TCOLCON_PARTIDA PART on (PART.BDCODEMP = ADM.BDCODEMP and PART.BDCODCOL = ADM.BDCODCOL)  left "
              "outer join TEMPRESAS EMP on (EMP.BDCNPJEMP = ADM.BDCNPJEMPANT)  left outer join VW_TEMPRESAS_REF REF "
              "on (REF.BDCODEMP = EMP.BDCODEMP)  where  ADM.BDCODEMP = 2 and ADM.BDCODCOL = 20 and ADM.BDTIPOADMCOL in "
              "(3,4,5,7) ");
    ASSERT_EQ(m->RecordCount(), 1);
    // The admission row holds just a CNPJ; the previous company's code is found by matching that
    // number in TEMPRESAS.
    EXPECT_EQ(m->FieldByName("BDCODEMPANT").AsInteger(), 1);
    // With neither company nor contract the admission type still filters, and 2/20 is the only
    // admission there is.
    m->Select_Registro_Col_Transf_Somente_Cadastro("", "", 202303);
    EXPECT_EQ(m->RecordCount(), 1);

    // A transfer on the 1st: an entry of March, an exit of February dated the day before.
    struct Caso {
        // Type 0 lists entries and exits, 1 only entries, 2 only exits. Exits are filtered by
        // their shifted date: the one of 15 March shows as the 14th, while that of 1 March becomes
        // 28 February, so it is absent from the March cases and appears in the February one.
        int Tipo;
        const char* Ini;
        const char* Fim;
        std::vector<std::string> Linhas;   // type, company, date, company name, CNPJ
    } casos[] = {
        {0, "03/01/2023", "03/31/2023",
         {"1 1 2023-03-14 Empresa não cadastrada no sistema 99.999.999/0001-99",
          "0 2 2023-03-01 Empresa Um 11.111.111/0001-11"}},
        {1, "03/01/2023", "03/31/2023", {"0 2 2023-03-01 Empresa Um 11.111.111/0001-11"}},
        {2, "02/01/2023", "02/28/2023", {"1 1 2023-02-28 Empresa Dois 22.222.222/0001-22"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        // In the first case company 1, dated the 14th, comes before company 2, dated the 1st: even
        // with coData the date is not the leading key.
        m->Select_RelatorioTransferencias("", c.Ini, c.Fim, c.Tipo, coData);
        // Each row is folded into one line of text, so a difference in any column shows up in a
        // single comparison.
        std::vector<std::string> linhas;
        for (m->First(); !m->Eof(); m->Next())
            linhas.push_back(m->FieldByName("BDTIPOTRANS").AsString() + " " + m->FieldByName("BDCODEMP").AsString() +
                             " " + FormatDateTime("yyyy-mm-dd", m->FieldByName("BDDATATRF").AsDateTime()) + " " +
                             m->FieldByName("BDNOMEMP").AsString() + " " + m->FieldByName("BDCNPJEMP").AsString());
        EXPECT_EQ(linhas, c.Linhas);
    }
    // Restricted to company 2, only its entry of 1 March remains. The alphabetical order still
    // groups by company, type and origin company before it reaches the name.
    m->Select_RelatorioTransferencias("BDCODEMP = 2", "03/01/2023", "03/31/2023", 0, coAlfabetica);
    EXPECT_EQ(m->RecordCount(), 1);
    EXPECT_NE(m->GetCommandText().find(" ORDER BY  BDCODEMP, BDTIPOTRANS, BDCODEMPORIG, BDNOMCOLUPPER, BDCODCOLDEST, "
                                       "BDCODCOLORIG "),
              std::string::npos);
}

// Reasons for transfer and for termination share one table and are told apart by BDTIPOMOV, so the
// test checks which selections apply that distinction.
TEST_F(TransColTest, TransferReasons) {
    TComponent owner;
    // The flag chooses between the query module, for false, and the registration module, for true.
    TPrepTranMGR* m = TPrepTranMGR::CreateMgr(&owner, false);
    EXPECT_EQ(m->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(m->DataSetName(), "tbPrepResc");
    EXPECT_EQ(TPrepTranMGR::CreateMgr(&owner, true)->DataModuleName(), "dmRHCadastro");
    m->getConsultaPrepTrans();
    // The reason's code is returned here as BDCODPTRAN. Reason 8 has movement 0 and is left out.
    EXPECT_EQ(Coluna(m, "BDCODPTRAN"), (std::vector<std::string>{"0", "7"})) << "transfers only";
    // Moves to reason 7, the only listed one with RAIS and FGTS codes; its descriptions come from
    // the tables of those codes.
    m->Last();
    EXPECT_EQ(m->FieldByName("BDDESCMRAIS").AsString(), "Transferência com ônus");
    EXPECT_EQ(m->FieldByName("BDDESCMFG").AsString(), "N1");
    // Zero is looked up as a real reason here, unlike the contract selections where it lifts the
    // filter.
    m->SelectTransferencia(0);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetDESCPRES(), "Sem motivo");
    m->SelectTransferencia(7);
    // The column holds the text 'TRUE', which the accessor turns into a boolean.
    EXPECT_TRUE(m->GetJCPRES_Bool());
    EXPECT_EQ(m->GetCODMRAIS(), 30);
    // Opening for editing is not limited to transfers: the termination reason 8 is found as well.
    m->Select_Edit(8);
    EXPECT_EQ(m->GetTIPOMOV(), 0);

    // The list's record reads its own columns.
    TPrepTran* r = TDAOFactory::Create<TPrepTran>(&owner, "dmRHConsulta", "tbPrepTran", "", dtFireBird, tpTable,
                                                  std::string());
    // RDB$DATABASE has exactly one row in Firebird, so this yields a single record of constants
    // and the accessors are tested without depending on stored data.
    r->CommandText("select 7 BDCODPTRAN, 'T' BDDESCPTRAN, 5 BDCODMFGTS, 2 BDCODMCAG, 30 BDCODMRAIS, 7 BDCODPRES "
                   "from RDB$DATABASE",
                   0);
    EXPECT_EQ(r->GetCODPTRAN(), 7);
    EXPECT_EQ(r->GetDESCPTRAN(), "T");
    EXPECT_EQ(r->GetCODMFGTS(), 5);
    EXPECT_EQ(r->GetCODMCAG(), 2);
    EXPECT_EQ(r->GetCODMRAIS(), 30);
    EXPECT_EQ(r->GetCODPRES(), 7);
}
