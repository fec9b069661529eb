// The loaders of the workers without an employment contract on the database: the five kinds in
// their order (autonomous workers of the month, contributors, interns, public servants, union
// officers), the employee selection ignored, the autonomous worker's own mappings, the dependants
// of both registers, the change of contract data loaded twice without doubling, and no company.
#include "esocial/ESocialLoaderFixture.h"
#include "esocial/uESocialCarregaTSV.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// One worker of company 1 read from a contract: prContr 0 employee, 1 contributor; prClasse the
// link's class (its group has the same number).
std::vector<std::string> Trabalhador(int prCol, int prContr, int prClasse) {
    const std::string c = IntToStr(prCol), k = "1, " + c;
    return {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDNOMCOL, BDDATAADMCOL, BDDATANASCCOL, BDSEXOCOL) "
        "values (" + k + ", " + IntToStr(prContr) + ", 'Pessoa " + c + "', '2023-02-01', '1990-05-20', 1)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + k + ", 202001, " +
            IntToStr(prClasse) + ")",
        "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL) values (" + k + ", '000.000.001-" + c +
            "', '120000000" + c + "')",
        "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDDEFFIS) values (" + k + ", 202001, 'TRUE')",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL, BDCATEGORIAESOCIALANT) values (" + k + ", 'M-" +
            c + "', 101)",
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (" + k +
            ", 202001, " + IntToStr(700 + prCol) + ")",
        "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (" + k + ", 202001, 0)",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (" + k +
            ", '2023-02-01', 5, 2)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" + k +
            ", '2023-02-01', 1500)",
    };
}

class ESocialLoaderTSV : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        CarregaEmpresas();
        Executa({
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (1, 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (3, 3)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (5, 5)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (9, 9)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (10, 10)",
            "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODFED) values (1, 'Brasil', 105)",
            "update TCIDADE set BDCODFED = 7107 where BDCODCID = 1",
            "update KRH_FUNCOES_TFUC set BDCODCBO = 252105 where BDCODTFUC = 2",
            "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL) values (0, '03')",
        });
        Executa(Trabalhador(30, 1, 3));   // contributor
        Executa(Trabalhador(31, 0, 5));   // intern
        Executa(Trabalhador(32, 0, 10));  // public servant
        Executa(Trabalhador(33, 0, 9));   // union officer
        Executa(Trabalhador(34, 0, 1));   // an employee: none of these kinds
        Executa({
            "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDCODCID, BDCNPJINSTEST, BDNOMEINSTEST, BDLOGRINSTEST, "
            "BDENDINSTEST, BDNUMINSTEST) values (1, 1, '55.000.000/0001-00', 'Faculdade', 'Rua', 'Um', '10')",
            "insert into KRH_BASE_TAGENTE_ESTAGIO (BDCODAGENTEEST, BDCNPJAGENTEEST, BDNOMEAGENTEEST, BDENDAGENTEEST) "
            "values (1, '66.000.000/0001-00', 'Agente', 'Praça')",
            "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAEST, BDNATEST, BDNIVELEST, "
            "BDCODINSTEST, BDCODAGENTEEST, BDNOMCOORDEST) values (1, 31, 1, '2022-02-01', 1, 2, 1, 1, 'Antigo')",
            "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAEST, BDNATEST, BDCODINSTEST, "
            "BDCODAGENTEEST, BDNOMCOORDEST) values (1, 31, 2, '2023-02-01', 0, 1, 1, 'Prof. Lia')",
            // Autonomous workers: 100 with two entries in 03/2024 (disability code 6), 101 only in 02/2024.
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (100, '529.982.247-25')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (101, '111.444.777-35')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODCID, BDENDTER, BDCODPAISRES, BDEMAIL2TER) "
            "values (100, 202401, 'Autônomo', 1, 'Rua Dois', 1, 'b@x.com')",
            "insert into TTERCEIRO_RH (BDCODTER, BDDATANASCTER, BDCODPAISNAS, BDCODCIDNASCTER) values "
            "(100, '1980-01-02', 1, 1)",
            "insert into KRH_BASE_TTERC_DOC (BDCODTER, BDPISTER) values (100, '12345678901')",
            "insert into KRH_BASE_TTERC_REF (BDCODTER, BDREFTERC, BDESTCIVTER, BDGRAUINSTTER) values (100, 202001, 1, 13)",
            "insert into KRH_BASE_TTERC_FISREF (BDCODTER, BDREFTERC, BDSEXOTER, BDRACACORTER, BDDEFFISICOTER) values "
            "(100, 202001, 1, 2, 6)",
            "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCBO) values (100, 202001, 252105)",
            "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) values (100, 202001, 701)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFSERV) values "
            "(1, 100, 1, '2024-03-05', 202403)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFSERV) values "
            "(1, 100, 2, '2024-03-20', 202403)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFSERV) values "
            "(1, 101, 1, '2024-02-20', 202402)",
            // A child of the autonomous worker (no income-tax or allowance choice is kept for
            // them) and one of the contributor.
            "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (100, 1)",
            "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, BDDATANASCDPNTERC, "
            "BDPARENESCODPNTERC, BDINVALIDODPNTERC) values (100, 1, 202001, 'Filho A', '2014-06-01', 0, 'FALSE')",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 30, 1)",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
            "BDDATANASCDPN, BDINVALIDODPN, BDDEPIRDPN, BDSALFAMDPN) values (1, 30, 1, 202001, 0, 'Filho C', "
            "'2014-06-01', 'FALSE', 'FALSE', 'FALSE')",
        });
    }
    static TelaTeste Tela() { return TelaTeste({1}, EncodeDate(2024, 3, 15), 202403); }
};

TEST_F(ESocialLoaderTSV, StartLoadsTheFiveKindsInOrderIgnoringTheEmployeeSelection) {
    TelaTeste t = Tela();
    t.Tela.SetCodCol(31);
    TESocialS2600_mirto ev;
    ev.FComponentTela = &t.Tela;
    ev.FCompetencia = 202403;
    ev.CarregarDados();
    ASSERT_TRUE(ev.FMirto);
    EXPECT_EQ(Linhas(ev.FClientColaboradores, {"bdcodcol", "bdTIPOCAD", "bdTIPOCOLAB"}),
              (std::vector<std::string>{"100|2|1", "30|1|1", "31|0|3", "32|0|4", "33|0|2"}));
    // Kind by kind, what each adds of its own.
    EXPECT_EQ(Linhas(ev.FClientColaboradores, {"bdCICODCATEG", "bdCICODCARGO", "bdESCODCATEG", "bdESNATEST",
                                               "bdESIEDESCLOGRAD", "bdESIECODCID", "bdESNOMECOORD", "bdSPCODCATEG",
                                               "bdDSCODCATEGORI", "bdMATRICULA"}),
              (std::vector<std::string>{"701|2||||||||", "730|2||||||||", "||731|O|Rua Um|7107|Prof. Lia|||M-31",
                                        "|||||||732||M-32", "||||||||101|M-33"}));
    ev.FClientColaboradores->First();
    // The autonomous worker: the month's first day, disability code 6 in every flag, the
    // education of 13 levels (13 is a doctorate, the employees' 12: eSocial 11), CPF of the register.
    EXPECT_EQ(Linhas(ev.FClientColaboradores, {"bdCIDTINICIO", "bdDEFFISICA", "bdDEFVISUAL", "bdDEFAUDITIVA",
                                               "bdDEFMENTAL", "bdDEFINTELECTUAL", "bdREABILITADO", "bdSEXO",
                                               "bdGRAUINSTRUCAO", "bdESTCIVIL", "bdRACACOR", "bdCPFCOL", "bdEMAILALT"})[0],
              "01/03/2024|S|S|S|S|S|S|M|11|2|4|529.982.247-25|b@x.com");
    // The dependants: the autonomous worker's first (no choices kept: the age decides), then the
    // employees' with their contract type.
    EXPECT_EQ(Linhas(ev.FClientDependentes, {"bdcodcol", "bdTIPOCAD", "bdNOMEDEP", "bdTPDEP", "bdDEPIRRF", "bdDEPSF"}),
              (std::vector<std::string>{"100|2|Filho A|03|S|S", "30|1|Filho C|03|N|N"}));
}

TEST_F(ESocialLoaderTSV, ChangeOfContractLoadedTwiceDoesNotDoubleTheRows) {
    TelaTeste t = Tela();
    TESocialS2620_mirto ev;
    ev.FComponentTela = &t.Tela;
    ev.FCompetencia = 202403;
    for (int i = 0; i < 2; ++i) {
        ev.CarregarDados();
        EXPECT_EQ(Linhas(ev.FClientColaboradores,
                         {"bdcodcol", "bdtipocad", "bdTIPOCOLAB", "bdCICODCARGO", "bdESDTINICIO", "bdSPCODCARGO"}),
                  (std::vector<std::string>{"30|1|1|2||", "31|0|3||01/02/2023|", "32|0|4|||2"}));
    }
}

TEST_F(ESocialLoaderTSV, NoCompanyStopsBeforeAnyStatement) {
    TComponentesTela semEmpresa;
    semEmpresa.SetData(EncodeDate(2024, 3, 15));
    semEmpresa.SetRef(202403);
    SqlVisto visto;
    TESocialS2600_mirto s2600;
    s2600.FComponentTela = &semEmpresa;
    TESocialS2620_mirto s2620;
    s2620.FComponentTela = &semEmpresa;
    for (TESocial* ev : {static_cast<TESocial*>(&s2600), static_cast<TESocial*>(&s2620)}) {
        try {
            ev->CarregarDados();
            ADD_FAILURE() << "no company was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "Empresa não informada.");
        }
        EXPECT_FALSE(ev->FMirto);
    }
    EXPECT_TRUE(visto.Textos().empty());
}

}  // namespace
