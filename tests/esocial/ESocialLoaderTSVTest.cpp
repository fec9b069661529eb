// The loaders of the workers without an employment contract on the database: the five kinds in
// their order (autonomous workers of the month, contributors, interns, public servants, union
// officers), the employee selection ignored, the autonomous worker's own mappings, the dependants
// of both registers, the change of contract data loaded twice without doubling, and no company;
// the S-2300 and S-2306 of what they load, stored, valid against the published schema and signed;
// a worker without CPF or category named in the list and left without an event.
#include <filesystem>

#include "esocial/ESocialLoaderFixture.h"
#include "esocial/ESocialXmlFixture.h"
#include "esocial/uESocialCarregaTSV.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// One worker of company 1 read from a contract: prContr 0 employee, 1 contributor; prClasse the
// link's class (its group has the same number).
std::vector<std::string> Trabalhador(int prCol, int prContr, int prClasse) {
    const std::string c = IntToStr(prCol), k = "1, " + c;
    return {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDNOMCOL, BDDATAADMCOL, BDDATANASCCOL, BDSEXOCOL, "
        "BDCODCIDNASC) values (" + k + ", " + IntToStr(prContr) + ", 'Pessoa " + c + "', '2023-02-01', '1990-05-20', 1, 1)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + k + ", 202001, " +
            IntToStr(prClasse) + ")",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDENDCOL, BDNUMCOL, BDCODCID, BDCEPCOL) "
        "values (" + k + ", 202001, 'Pessoa " + c + "', 'Rua Tres', '7', 1, '01001-000')",
        "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS) values (" + k + ", 1, 1)",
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
            "BDCODAGENTEEST, BDNOMCOORDEST, BDDATATERMEST) values (1, 31, 2, '2023-02-01', 0, 1, 1, 'Prof. Lia', '2024-12-31')",
            // Autonomous workers: 100 with two entries in 03/2024 (disability code 6), 101 only in 02/2024.
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (100, '529.982.247-25')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (101, '111.444.777-35')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODCID, BDENDTER, BDCEPTER, BDCODPAISRES, "
            "BDEMAIL2TER) values (100, 202401, 'Autônomo', 1, 'Rua Dois', '01002-000', 1, 'b@x.com')",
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
              (std::vector<std::string>{"701|2||||||||", "730|2||||||||", "||731|O|Rua Um|3550308|Prof. Lia|||M-31",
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

TEST_F(ESocialLoaderTSV, NoCompanyOrCompetenceStopsBeforeAnyStatement) {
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
    // A competence of fewer than six digits stops it the same way.
    TelaTeste t = Tela();
    t.Tela.SetRef(2024);
    s2620.FComponentTela = &t.Tela;
    try {
        s2620.CarregarDados();
        ADD_FAILURE() << "a competence of four digits was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Competência não informada.");
    }
    EXPECT_TRUE(visto.Textos().empty());
}

// Every worker loaded becomes one event: stored under its kind (35 start, 36 change), the
// autonomous worker named as such, each passing xmllint against its schema and xmlsec1.
TEST_F(ESocialLoaderTSV, EventsOfTheLoadedWorkersAreValidAndSigned) {
    TESocialXmlCertificado cert;
    cert.Cria();
    if (!cert.Pronto) GTEST_SKIP() << "o openssl não gerou o certificado de teste";
    const std::string xsd = ESocialXmlPastaXSD();
    if (xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", xsd.c_str(), 1);
    cert.Configura();
    TelaTeste t = Tela();
    TESocialS2600_mirto inicio;
    TESocialS2620_mirto alteracao;
    alteracao.FDataEvento = EncodeDate(2024, 3, 15);
    struct Caso {
        TESocial* Evento;
        const char* Xsd;
        int Tipo;
        size_t Eventos;
    };
    for (const Caso& c : {Caso{&inicio, "evtTSVInicio.xsd", 35, 5}, Caso{&alteracao, "evtTSVAltContr.xsd", 36, 3}}) {
        SCOPED_TRACE(c.Xsd);
        c.Evento->FComponentTela = &t.Tela;
        c.Evento->FCompetencia = 202403;
        c.Evento->CarregarDados();
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        c.Evento->EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        EXPECT_NE(r, reErro) << msg;
        ASSERT_EQ(c.Evento->GetEventos().size(), c.Eventos);
        for (const auto& e : c.Evento->GetEventos()) {
            for (const auto& erro : e.Erros) ADD_FAILURE() << e.Chave << ": " << erro;
            const std::string arq = (std::filesystem::temp_directory_path() /
                                     ("ondrel-tsv-" + std::to_string(::getpid()) + ".xml")).string();
            ESocialXmlGrava(arq, e.Documento->GetXML());
            EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + xsd + "/" + c.Xsd + "' '" + arq + "'"), 0)
                << e.Documento->GetXML();
            EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + cert.Pem + "' '" + arq + "'"), 0);
            std::filesystem::remove(arq);
        }
    }
    EXPECT_EQ(Consulta("select BDCODTIPO, BDCODCOL, BDCODTER from KRH_ESOCIAL_TARQUIVO where BDCODTIPO in (35, 36) "
                       "order by BDCODTIPO, BDCODTER nulls last, BDCODCOL",
                       {"BDCODTIPO", "BDCODCOL", "BDCODTER"}),
              (std::vector<std::string>{"35|0|100", "35|30|", "35|31|", "35|32|", "35|33|", "36|30|", "36|31|", "36|32|"}));
    // What the kinds say of themselves: the internship, the union officer's origin, the
    // autonomous worker's dependant, the contributor's change by category.
    std::string todos;
    for (const auto& e : inicio.GetEventos()) todos += e.Documento->GetXML();
    for (const auto& e : alteracao.GetEventos()) todos += e.Documento->GetXML();
    for (const char* f : {"<codCateg>701</codCateg><dtInicio>2024-03-01</dtInicio>",
                          "<infoEstagiario><natEstagio>O</natEstagio><dtPrevTerm>",
                          "<instEnsino><cnpjInstEnsino>55000000000100</cnpjInstEnsino></instEnsino>"
                          "<ageIntegracao><cnpjAgntInteg>66000000000100</cnpjAgntInteg></ageIntegracao>",
                          "<infoDirigenteSindical><categOrig>101</categOrig>",
                          "<nmDep>Filho A</nmDep>",
                          "<ideTrabSemVinculo><cpfTrab>00000000130</cpfTrab><codCateg>730</codCateg></ideTrabSemVinculo>"
                          "<infoTSVAlteracao><dtAlteracao>2024-03-15</dtAlteracao>"})
        EXPECT_NE(todos.find(f), std::string::npos) << f;
    cert.Remove();
}

}  // namespace

namespace {

// The same workers with thin registers: contributor 30 without CPF and category, public servant
// 32 (who has a matricula) without category, the autonomous worker without CPF.
class ESocialLoaderTSVIncompleto : public ESocialLoaderTSV {
protected:
    static void SetUpTestSuite() {
        ESocialLoaderTSV::SetUpTestSuite();
        Executa({
            "update KRH_EMP_TCOLCON_DOC set BDCPFCOL = null where BDCODCOL = 30",
            "update KRHF_EMP_TCOLCON_FGTSGPS set BDCATEGORIAESOCIAL = null where BDCODCOL in (30, 32)",
            "update TTERCEIRO set BDCGCTER = '   ' where BDCODTER = 100",
        });
    }
};

// Each missing datum is named before anything is built, under the worker it is missing from;
// that worker's event is neither built nor stored, the others are. The change of contract data
// of a worker with a matricula does not carry his category, so it does not ask for it.
TEST_F(ESocialLoaderTSVIncompleto, AWorkerWithoutCPFOrCategoryIsNamedAndGetsNoEvent) {
    TESocialXmlCertificado cert;
    cert.Cria();
    if (!cert.Pronto) GTEST_SKIP() << "o openssl não gerou o certificado de teste";
    const std::string xsd = ESocialXmlPastaXSD();
    if (xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", xsd.c_str(), 1);
    cert.Configura();
    TelaTeste t = Tela();
    TESocialS2600_mirto inicio;
    TESocialS2620_mirto alteracao;
    const std::string cpf = "CPF do trabalhador não informado: o evento ";
    const std::string categoria = "Categoria do trabalhador no eSocial não informada: o evento ";
    struct Caso {
        TESocial* Evento;
        std::vector<std::string> Erros;   // message | keys
        std::vector<std::string> Construidos;
        std::string Mensagem;
    };
    const Caso casos[] = {
        {&inicio,
         {cpf + "S-2300 não foi gerado.|Evento: S-2300|Empresa: 1|Autônomo: 100",
          cpf + "S-2300 não foi gerado.|Evento: S-2300|Empresa: 1|Colaborador: 30",
          categoria + "S-2300 não foi gerado.|Evento: S-2300|Empresa: 1|Colaborador: 30",
          categoria + "S-2300 não foi gerado.|Evento: S-2300|Empresa: 1|Colaborador: 32"},
         {"31", "33"},
         "2 evento(s) S-2300 guardado(s) para envio posterior. 3 evento(s) com inconsistências não foram guardados."},
        {&alteracao,
         {cpf + "S-2306 não foi gerado.|Evento: S-2306|Empresa: 1|Colaborador: 30",
          categoria + "S-2306 não foi gerado.|Evento: S-2306|Empresa: 1|Colaborador: 30"},
         {"31", "32"},
         "2 evento(s) S-2306 guardado(s) para envio posterior. 1 evento(s) com inconsistências não foram guardados."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Evento->GetSiglaEvento());
        c.Evento->FComponentTela = &t.Tela;
        c.Evento->FCompetencia = 202403;
        c.Evento->CarregarDados();
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        c.Evento->EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        // The workers refused make the run a partial one, counted with the events not stored.
        EXPECT_EQ(r, reAvisos);
        EXPECT_EQ(msg, c.Mensagem);
        std::vector<std::string> erros;
        for (const auto& i : *c.Evento->FObjInconsistencias) {
            std::string l = i.Mensagem;
            for (const auto& k : i.Chaves) l += "|" + k;
            erros.push_back(l);
        }
        EXPECT_EQ(erros, c.Erros);
        std::vector<std::string> construidos;
        for (const auto& e : c.Evento->GetEventos()) {
            construidos.push_back(e.Chave);
            for (const auto& erro : e.Erros) ADD_FAILURE() << e.Chave << ": " << erro;
        }
        EXPECT_EQ(construidos, c.Construidos);
    }
    EXPECT_EQ(Consulta("select BDCODTIPO, BDCODCOL, BDCODTER from KRH_ESOCIAL_TARQUIVO order by BDCODTIPO, BDCODCOL",
                       {"BDCODTIPO", "BDCODCOL", "BDCODTER"}),
              (std::vector<std::string>{"35|31|", "35|33|", "36|31|", "36|32|"}));
    cert.Remove();
}

}  // namespace
