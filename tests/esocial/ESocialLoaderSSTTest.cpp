// The loaders of the accident report, the health certificate, the leaves and returns, the job
// stability, the hazardous conditions, the notice, its cancellation and the reinstatement, run on
// the database for one competence month.
#include <filesystem>

#include "esocial/ESocialLoaderFixture.h"
#include "esocial/ESocialXmlFixture.h"
#include "esocial/uESocialCarregaSST.h"
#include "framework/uInconsistencias_QEV.h"
#include "safety/uASODBMGR.h"
#include "safety/uASO_ExamesDBMGR.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// Gives company 1 two employees with a small history around 2019 and checks that each loader takes
// from it just the rows of the competence asked for. The suite setup inserts the rows once; a test
// builds a screen with Tela, hands it with the competence to Carrega, and compares the event's
// datasets as joined text. Two tests go on to the XML, which they pass to xmllint and xmlsec1, and
// the last of them first types certificates of its own in June 2019, a month for which the shared
// rows hold none.
std::vector<std::string> Empregado(int prCol, const std::string& prFicha, int prSindicato) {
    // k is the company and employee pair that opens the values of each insert: "1, 2" for employee
    // 2. The code is also appended to the CPF and the PIS, giving 000.000.000-02 and 12000000002,
    // so a code of two digits would make both one digit too long. prFicha is spliced in as it
    // comes and must bring its own SQL quotes.
    const std::string c = IntToStr(prCol), k = "1, " + c;
    return {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, BDNOMCOL) values (" +
            k + ", 0, '2015-01-10', '1990-05-20', 'Pessoa " + c + "')",
        "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL) values (" + k + ", '000.000.000-0" +
            c + "', '1200000000" + c + "')",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL) values (" + k + ", " + prFicha + ")",
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (" + k +
            ", 201501, 101)",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + k + ", 201501, " +
            IntToStr(prSindicato) + ")",
    };
}

class ESocialLoaderSST : public DbTest {
protected:
    // The order matters: the base class prepares the database, CarregaEmpresas adds company 1 with
    // its city and processes, and the employees and their history refer to those rows by code.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        CarregaEmpresas();
        Executa(Empregado(1, "'M-1'", 1));
        // The blank registration is deliberate data: the leaves of this employee are expected with
        // the employee code 2 in bdMATRICULA, while employee 1 shows M-1.
        Executa(Empregado(2, "'   '", 2));
        Executa({
            // The company's name as of 2015, so that the months of 2019 read it.
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 201501, 'Matriz 2015', 10)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF) values (1, 'Dra. Ana', '1234', 35)",
            // Accident report 1 emitted on the last day of March, with its details; report 2 of
            // April follows it.
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDNRCAT, BDTIPOCAT, BDDATAACIDENTE, BDDATAEMISSAO, "
            "BDTIPOAFAST, BDHOUVEOBITO, BDREGPOLICIAL, BDLOGRADLOCACID, BDENDLOCACID, BDNUMLOCACID, BDCODCID, "
            "BDAFASTAMENTO) values (1, 1, 1, 'REC-1', 0, '2019-03-30', '2019-03-31', 0, 'FALSE', 'TRUE', 'Rua', "
            "'das Flores', 12, 1, 'TRUE')",
            "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDDTATEND, BDHORAATEND, BDCODMED, "
            "BDDIASTRAT, BDCODDOE) values (1, 1, 1, 1, '2019-03-30', '10:15', 1, 3, 77)",
            "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO) values (1, 1, 1, 1, 5)",
            "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO) values (1, 1, 1, 2, 6)",
            "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values (1, 1, 1, 1, 9)",
            "insert into KRH_EMP_TCAT_TESTEMUNHA (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDNOMETES, BDLOGRTES, BDENDTES, "
            "BDCODCID, BDDDDTES, BDFONETES) values (1, 1, 1, 1, 'Bia', 'Av', 'Central', 1, 11, '5555-0000')",
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDCATORIGEM, BDDATAACIDENTE, BDDATAEMISSAO, "
            "BDTIPOAFAST) values (1, 1, 2, 1, 1, '2019-03-30', '2019-04-01', 1)",
            "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO) values (1, 1, 2, 1, 7)",
            // A certificate with two exams, and one of April.
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED) values "
            "(1, 1, 10, '2019-03-15', 2, 1, 1)",
            "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, BDDESCEXAME) values "
            "(1, 1, 10, 1, '2019-03-14', 'Audiometria')",
            "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, BDDESCEXAME) values "
            "(1, 1, 10, 2, '2019-03-15', 'Hemograma')",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO) values (1, 2, 11, '2019-04-02')",
            // Leaves: group 3 (reason 3) begun in February and ended on 10 May; group 7 begun in March.
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCODMOTESSIT) values (30, 'Acidente', 3, 3)",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCODMOTESSIT) values (70, 'Licença X', 7, 21)",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAFIMSIT, BDDIASSIT, BDCODMED, "
            "BDCODSINTRAB, BDOBSERVACAO) values (1, 1, '2019-02-20', 30, '2019-05-10', 80, 1, 1, 'queda')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDIASSIT, BDTIPOACID) values "
            "(1, 2, '2019-03-04', 70, 10, 1)",
            // A vacation starting and ending in March.
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE, "
            "BDQTDGOZOFE) values (1, 2, '2018-01-10', 1, '2019-03-11', '2019-03-25', 15)",
            // Unions: base date 105 (1 May) and 1212; union 1 keeps 60 days after a leave of group 3.
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDCNPJSINTRAB) values (1, '33.000.000/0001-00')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB) values (2)",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (1, 201501, 105)",
            "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (2, 201501, 1212)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB, BDCODVER) values (1, 0, 3, 60, 5)",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB, BDCODVER) values (1, 0, 7, 30, 0)",
            "insert into KRH_BASE_TMOTESTAB_ESOCIAL (BDCODMOTESTAB, BDDESCRICAO) values (5, 'Acidentado')",
            "insert into KRH_BASE_TMOTESTAB_ESOCIAL (BDCODMOTESTAB, BDDESCRICAO) values (99, 'Outros')",
            // A condition begun in March, with two risk factors, the first with two protective items.
            "insert into KRH_EMP_TCONDDIFTRAB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINICIO, BDCODIGO) values (1, 1, 7, '2019-03-05', 2)",
            "insert into KRH_EMP_TLANFATRISCO (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODROCUP) values (1, 1, 7, 1, 40)",
            "insert into KRH_EMP_TLANFATRISCO (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODROCUP) values (1, 1, 7, 2, 41)",
            "insert into KRH_EMP_TLANFATRISCO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODEPI, BDDESCEPI) values (1, 1, 7, 1, 1, 'Luva')",
            "insert into KRH_EMP_TLANFATRISCO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODEPI, BDDESCEPI) values (1, 1, 7, 1, 2, 'Óculos')",
            // Notice in March of a termination in April; cancellations of reasons 0 to 3; reinstatements of kinds 0 to 2.
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATAAVPREVIO, BDDATARESCISAO, BDTIPOAVPREV) values "
            "(1, 1, '2019-03-20', '2019-04-19', 1)",
            "insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATACANCEL, BDMOTCANCEL) values (1, 1, '2019-04-01', '2019-03-02', 0)",
            "insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATACANCEL, BDMOTCANCEL) values (1, 1, '2019-04-02', '2019-03-03', 1)",
            "insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATACANCEL, BDMOTCANCEL) values (1, 1, '2019-04-03', '2019-03-04', 2)",
            "insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATACANCEL, BDMOTCANCEL) values (1, 1, '2019-04-04', '2019-03-05', 3)",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDTPREINTEGRACAO, BDCODPROCESSO, "
            "BDDTEFEITORET) values (1, 1, '2019-01-01', 0, 2, '2019-03-01')",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDTPREINTEGRACAO, BDLEIANISTIA, "
            "BDDTEFEITORET) values (1, 1, '2019-01-02', 1, 2, '2019-03-02')",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDTPREINTEGRACAO, BDCODPROCESSO, "
            "BDLEIANISTIA, BDDTEFEITORET) values (1, 1, '2019-01-03', 2, 2, 1, '2019-03-03')",
        });
    }

    // Does what the host does before a load: the selection, then the competence, then
    // CarregarDados. The event keeps a pointer to the screen, so prTela has to outlive any later
    // use of the event. FMirto is true only after a load that ran to its end; the test of missing
    // company or competence sees it still false after the exception.
    template <class T>
    void Carrega(T& prEvento, int prRef, TelaTeste& prTela) {
        prEvento.FComponentTela = &prTela.Tela;
        prEvento.FCompetencia = prRef;
        prEvento.CarregarDados();
        EXPECT_TRUE(prEvento.FMirto);
    }
};

// Splits the competence by division and remainder: 201903 gives year 2019 and month 3, dated on
// day 1. The object must be returned as an unnamed temporary, which C++17 builds directly in the
// caller's variable. Its Tela member holds the address of its own Empresa edit, and a copied or
// moved object would keep pointing at the edit of the old one.
TelaTeste Tela(int prRef) { return TelaTeste({1}, EncodeDate(prRef / 100, prRef % 100, 1), prRef); }

TEST_F(ESocialLoaderSST, AccidentReportByItsEmissionMonthWithItsDetails) {
    TelaTeste t = Tela(201903);
    TESocialS2260_mirto mar;
    Carrega(mar, 201903, t);
    // Report 1 was emitted on 31 March, so the last day of the month counts. The stored kind 0
    // comes out as BDTPCAT 1, the street type and name are joined into "Rua das Flores", BDCODCID
    // holds the illness code 77 of the medical attendance, and 101 is the employee's category. The
    // closing "|" is an empty BDCATORIGEM, since this report follows no other.
    EXPECT_EQ(Linhas(mar.FClientCAT, {"BDCODEMP", "BDCODCOL", "BDCODIGO", "BDTPACIDENTE", "BDTPCAT", "BDCATPARCIAL",
                                      "BDCOMUNPOLIC", "BDDESCLOGRADOURO", "BDNRLOGRADOURO", "BDUF", "BDHORAATENDIMENTO",
                                      "BDCODCID", "BDNOMEMEDICO", "BDNRCRM", "BDSIGLAUF", "BDCATEGORIAESOC", "BDCATORIGEM"}),
              (std::vector<std::string>{"1|1|1|1|1|FALSE|TRUE|Rua das Flores|12|SP|10:15|77|Dra. Ana|1234|SP|101|"}));
    // The body part rows store no date of their own; 30/03/2019 is the accident date of the
    // report, repeated on each of them.
    EXPECT_EQ(Linhas(mar.FClientCAT_PartAting, {"BDCODCOL", "BDDTACIDENTE", "bdCODPCORPO"}),
              (std::vector<std::string>{"1|30/03/2019|5", "1|30/03/2019|6"}));
    EXPECT_EQ(Linhas(mar.FClientCAT_AgCausador, {"bdCODAGCAUSA"}), (std::vector<std::string>{"9"}));
    // The witness points to city 1, and the dataset brings that city's IBGE code, 3550308, in
    // place of the internal one.
    EXPECT_EQ(Linhas(mar.FClientCAT_Testemunha, {"BDCODTESTEMUNHA", "BDNOMETESTEMUNHA", "BDDESCLOGRADOURO", "BDCODMUNICIPIO"}),
              (std::vector<std::string>{"1|Bia|Av Central|3550308"}));
    // April: only the report emitted in April, which names its origin; the details of March stay out.
    TelaTeste ta = Tela(201904);
    TESocialS2260_mirto abr;
    Carrega(abr, 201904, ta);
    // Report 2 stores only the key of its origin, 1. The loader looks up that report's receipt
    // number and its emission date, 31/03/2019, not the accident date of the day before, although
    // the origin itself lies outside the month loaded.
    EXPECT_EQ(Linhas(abr.FClientCAT, {"BDCODIGO", "BDTPCAT", "BDCATORIGEM", "BDNRCATORIGEM", "BDDTCATORIGEM"}),
              (std::vector<std::string>{"2|2|1|REC-1|31/03/2019"}));
    EXPECT_EQ(Linhas(abr.FClientCAT_PartAting, {"bdCODPCORPO"}), (std::vector<std::string>{"7"}));
}

TEST_F(ESocialLoaderSST, CertificateWithTwoExamsAndNoRiskFactors) {
    TelaTeste t = Tela(201903);
    TESocialS2280_mirto ev;
    Carrega(ev, 201903, t);
    // The physician has neither area code nor telephone, and the field still carries the empty
    // frame "() ". The certificate of 2 April belongs to another month and must not appear.
    EXPECT_EQ(Linhas(ev.FClientASO, {"bdcodigo", "bdMATRICULA", "bdtpaso", "bdresultadoaso", "bdnomemedico",
                                     "bdtelefone", "bdnrcrm", "bdufcrm"}),
              (std::vector<std::string>{"10|M-1|2|1|Dra. Ana|() |1234|SP"}));
    EXPECT_EQ(Linhas(ev.FClientASO_Exames, {"bdcodigo", "bdcodexame", "bddescexame"}),
              (std::vector<std::string>{"10|1|Audiometria", "10|2|Hemograma"}));
    // The risk factors are never the previous statement's rows.
    EXPECT_EQ(ev.FClientASO_Riscos->RecordCount(), 0);
    EXPECT_EQ(ev.FClientASO_Monit->RecordCount(), 0);
}

TEST_F(ESocialLoaderSST, LeavesAndVacationsOfTheMonth) {
    TelaTeste t = Tela(201903);
    TESocialS2320_mirto ini;
    Carrega(ini, 201903, t);
    // Two sources end up in one dataset. The first row is the leave of situation 70, with its
    // reason 21 and its 10 days; the second is the vacation, which has no situation row and comes
    // out with reason 15 and the 15 days enjoyed. The leave of employee 1 began in February, so it
    // is missing here even though it still runs through March.
    EXPECT_EQ(Linhas(ini.FClientAfastamento, {"bdcodcol", "bdcodmotafast", "bddtafast", "bdMATRICULA", "bdtpacidtrans",
                                             "bdqtddiasatest", "bdinfoonusrem"}),
              (std::vector<std::string>{"2|21|04/03/2019|2|1|10|2", "2|15|11/03/2019|2|0|15|0"}));
    TESocialS2330_mirto ret;
    Carrega(ret, 201903, t);
    // Only the vacation returns in March, on its last day. The leave of 4 March has a length of 10
    // days but no end date, and the loader does not work one out from the length.
    EXPECT_EQ(Linhas(ret.FClientRetornoAfastamento, {"bdcodcol", "bdcodmotafast", "bddtretorno"}),
              (std::vector<std::string>{"2|15|25/03/2019"}));
    // The leave begun in February returns in May, with its physician's union and remark.
    TelaTeste tm = Tela(201905);
    TESocialS2330_mirto mai;
    Carrega(mai, 201905, tm);
    EXPECT_EQ(Linhas(mai.FClientRetornoAfastamento, {"bdcodcol", "bdcodmotafast", "bddtretorno", "bdobservacao"}),
              (std::vector<std::string>{"1|3|10/05/2019|queda"}));
}

// The leave of employee 1 ends on 10 May, so the stability starts on 11 May. Union 1 grants 60
// days after group 3, both ends counted: 21 days of May, 30 of June and 9 of July, which gives
// 09/07/2019. The start loader therefore shows it in 201905 and the end loader in 201907, and in
// June neither does.
TEST_F(ESocialLoaderSST, StabilityAfterALeaveAndAfterTheUnionsAgreement) {
    // Inicio chooses the loader: true for the starts of the month, false for the ends. Linhas
    // holds the rows expected, and an empty list means that the load has to bring none.
    struct Caso {
        int Ref;
        bool Inicio;
        std::vector<std::string> Linhas;
    };
    // The agreement's stability starts and ends on the same day, so for 201906 both loaders return
    // the same row. In the January case the row is of employee 2, whose union has 1212 as base
    // date: the month after December falls in the competence year 2020, not in the year of the
    // base month.
    const Caso casos[] = {
        {201905, true, {"1|11/05/2019|09/07/2019|5|Acidentado|"}},
        {201905, false, {}},
        {201907, false, {"1|11/05/2019|09/07/2019|5|Acidentado|"}},
        // Base date 105 is 1 May: June holds the agreement's stability of the union's contracts.
        {201906, true, {"1|01/06/2019|01/06/2019|99|Outros|Estabilidade de dissídio coletivo."}},
        {201906, false, {"1|01/06/2019|01/06/2019|99|Outros|Estabilidade de dissídio coletivo."}},
        // Base month December: January of the competence year.
        {202001, true, {"2|01/01/2020|01/01/2020|99|Outros|Estabilidade de dissídio coletivo."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + (c.Inicio ? " start" : " end"));
        TelaTeste t = Tela(c.Ref);
        // Both loaders name their columns alike, so one list serves the two branches; only the
        // event class and its dataset differ.
        const std::vector<std::string> campos{"bdcodcol", "bddtiniestab", "bddatafimestab", "bdcodmotest", "bddescricao",
                                              "bdobservacao"};
        if (c.Inicio) {
            TESocialS2340_mirto ev;
            Carrega(ev, c.Ref, t);
            EXPECT_EQ(Linhas(ev.FClientIniEstabilidade, campos), c.Linhas);
        } else {
            TESocialS2345_mirto ev;
            Carrega(ev, c.Ref, t);
            EXPECT_EQ(Linhas(ev.FClientFimEstabilidade, campos), c.Linhas);
        }
    }
}

TEST_F(ESocialLoaderSST, ConditionWithTwoFactorsAndTwoProtectiveItems) {
    TelaTeste t = Tela(201903);
    TESocialS2360_mirto ini;
    Carrega(ini, 201903, t);
    // The condition is picked by its start date, 5 March, and carries the registration M-1 that
    // the events use, not the employee code.
    EXPECT_EQ(Linhas(ini.FClientCDTInicio, {"bdCODCDT", "bdMATRICULA", "bdDTINICOND", "bdTPCONDICAO"}),
              (std::vector<std::string>{"7|M-1|05/03/2019|2"}));
    // bdCODFATRISCO is the sequence number of the factor inside the condition, and bdCODAGENTE the
    // risk code stored with it, so the pairs are 1 with 40 and 2 with 41.
    EXPECT_EQ(Linhas(ini.FClientCDTInicio_FatorRisco, {"bdCODCDT", "bdCODFATRISCO", "bdCODAGENTE"}),
              (std::vector<std::string>{"7|1|40", "7|2|41"}));
    // Both items hang on factor 1. Factor 2 has none and must not leave a row with empty item
    // columns.
    EXPECT_EQ(Linhas(ini.FClientCDTInicio_EPI, {"bdCODCDT", "bdCODFATRISCO", "bdCODEPI", "bdEPI"}),
              (std::vector<std::string>{"7|1|1|Luva", "7|1|2|Óculos"}));
    // Without an end date the condition never ends.
    TESocialS2365_mirto fim;
    Carrega(fim, 201903, t);
    EXPECT_EQ(fim.FClientCDTTermino->RecordCount(), 0);
    EXPECT_EQ(fim.FClientCDTTermino_FatorRisco->RecordCount(), 0);
}

TEST_F(ESocialLoaderSST, NoticeCancellationReasonsAndReinstatementKinds) {
    TelaTeste t = Tela(201903);
    TESocialS2400_mirto av;
    Carrega(av, 201903, t);
    // The month is that of the notice, 20 March; the termination date of 19 April is only carried
    // along.
    EXPECT_EQ(Linhas(av.FClientAvPrevio, {"bdcodcol", "bddtavisoprev", "bddtprevdesl", "bdtpavprev"}),
              (std::vector<std::string>{"1|20/03/2019|19/04/2019|1"}));
    TESocialS2405_mirto can;
    Carrega(can, 201903, t);
    // The stored reasons 0, 1 and 2 are shifted by one to 1, 2 and 3, but 3 becomes 9 and not 4. A
    // plain "plus one" would pass the first three rows and fail on the last.
    EXPECT_EQ(Linhas(can.FClientCancAvPrevio, {"bddtcancavprev", "bdmotcancavprev"}),
              (std::vector<std::string>{"02/03/2019|1", "03/03/2019|2", "04/03/2019|3", "05/03/2019|9"}));
    TESocialS2820_mirto rei;
    Carrega(rei, 201903, t);
    // The rows are those whose return takes effect in March, though bddtefeito lies in January.
    // Kind 0 becomes 1 and brings the number of process 2, kind 1 becomes 2 and brings the text of
    // law 2, and kind 2 becomes 9. That last row has both a process and a law stored, and both
    // must come out empty.
    EXPECT_EQ(Linhas(rei.FClientReintegracao, {"bddtefeito", "bdTPINTEGRACAO", "bdnumprocesso", "bdleianistia"}),
              (std::vector<std::string>{"01/01/2019|1|0002|", "02/01/2019|2||Lei 10.559/2002", "03/01/2019|9||"}));
    // The termination runs no statement of its own.
    SqlVisto visto;
    // The observer was set only after the other loads, so it sees this one alone. Carrega still
    // requires FMirto, which makes this a load that completes without reading anything, not one
    // that was stopped.
    TESocialS2800_mirto des;
    Carrega(des, 201903, t);
    EXPECT_TRUE(visto.Textos().empty());
}

// The check must come before the first query: a load without a company would otherwise have no
// company filter, as an empty edit yields an empty fragment.
TEST_F(ESocialLoaderSST, NoCompanyOrNoCompetenceStopsBeforeAnyStatement) {
    TEdit_Codigo_Search_QEV vazio;
    TComponentesTela semEmpresa;
    semEmpresa.SetedEmpresa(&vazio);
    TelaTeste t = Tela(201903);
    struct Caso {
        TComponentesTela* Tela;
        int Ref;
        const char* Mensagem;
    };
    // The first case has a company edit attached with nothing typed in it. The other two use a
    // screen with a good company and its own reference 201903, so the refusal comes from
    // FCompetencia alone: 0 is not set, and 20193 has five digits where year and month need six.
    for (const Caso& c : {Caso{&semEmpresa, 201903, "Empresa não informada."}, Caso{&t.Tela, 0, "Competência não informada."},
                          Caso{&t.Tela, 20193, "Competência não informada."}}) {
        SCOPED_TRACE(c.Mensagem);
        // A new observer for each pass, declared before both events, so the check at the end of
        // the pass covers the two loads together. Its destructor takes it off again before the
        // next pass installs another.
        SqlVisto visto;
        TESocialS2340_mirto est;
        est.FComponentTela = c.Tela;
        est.FCompetencia = c.Ref;
        // Caught by hand because the text of the message is compared too; ADD_FAILURE covers a
        // load that throws nothing.
        try {
            est.CarregarDados();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.Mensagem);
        }
        EXPECT_FALSE(est.FMirto);
        TESocialS2320_mirto afa;
        afa.FComponentTela = c.Tela;
        afa.FCompetencia = c.Ref;
        EXPECT_THROW(afa.CarregarDados(), Exception);
        EXPECT_TRUE(visto.Textos().empty());
    }
}

// The leaves, returns and reinstatements loaded become S-2230 and S-2298 events that the published
// schemas accept and xmlsec1 verifies; a reinstatement whose process number is not one is refused
// by the schema, not sent.
TEST_F(ESocialLoaderSST, LeaveAndReinstatementEventsPassTheSchema) {
    TESocialXmlCertificado cert;
    cert.Cria();
    const std::string xsd = ESocialXmlPastaXSD();
    if (xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    if (!cert.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", xsd.c_str(), 1);
    cert.Configura();
    // Takes a loaded event through generation and validation, then compares each document with the
    // verdict expected at the same position. Two judges must agree with it: xmllint on the written
    // file and the event's own list of errors. The signature is verified only for documents
    // expected to be valid.
    auto confere = [&](TESocial& ev, const std::vector<bool>& prValidos) {
        ev.GeraArquivo();
        // The result is not used, because a set may mix valid and invalid documents; the verdict
        // is read from each event's Erros below.
        ev.ValidarTodosOsRegistros();
        // The sizes are compared first, since the loop indexes the events by the positions of
        // prValidos. A failed assertion leaves only this lambda, and the test goes on with the
        // next loader.
        ASSERT_EQ(ev.GetEventos().size(), prValidos.size());
        for (size_t i = 0; i < prValidos.size(); ++i) {
            SCOPED_TRACE(ev.GetSiglaEvento() + " " + std::to_string(i));
            const auto& e = ev.GetEventos()[i];
            const std::string arq = cert.Pasta + "/evento.xml";
            ESocialXmlGrava(arq, e.Documento->GetXML());
            const int lint = ESocialXmlRoda("xmllint --noout --nonet --schema '" + xsd + "/" + ev.GetArquivoXSD() + "' '" + arq + "'");
            EXPECT_EQ(lint == 0, prValidos[i]);
            EXPECT_EQ(e.Erros.empty(), prValidos[i]);
            if (prValidos[i]) {
                EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + cert.Pem + "' '" + arq + "'"), 0);
            }
        }
    };
    TelaTeste t = Tela(201903);
    TESocialS2320_mirto ini;
    Carrega(ini, 201903, t);
    confere(ini, {true, true});
    TESocialS2330_mirto ret;
    Carrega(ret, 201903, t);
    confere(ret, {true});
    TESocialS2820_mirto rei;
    Carrega(rei, 201903, t);
    // The order is that of the rows loaded: the first reinstatement carries process number 0002
    // and fails, the other two carry none. The refused document stays in the event list, so three
    // are still counted.
    confere(rei, {false, true, true});
    // The dataset holds "Lei 10.559/2002"; in the XML the text is in capitals without spaces,
    // point or slash, LEI105592002.
    EXPECT_NE(rei.GetEventos()[1].Documento->GetXML().find("<nrLeiAnistia>LEI105592002</nrLeiAnistia>"), std::string::npos);
    cert.Remove();
}

// Certificates typed through the safety managers become S-2220 events: one with its exams'
// procedures, order and result passes the published schema and is stored; one without exams and
// one whose exams lack a procedure or a date are refused before any XML, each lack told with the
// certificate, the exam and the employee's keys.
TEST_F(ESocialLoaderSST, CertificatesTypedThroughTheManagersBecomeValidEventsOrAreRefused) {
    TESocialXmlCertificado cert;
    cert.Cria();
    const std::string xsd = ESocialXmlPastaXSD();
    if (xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    if (!cert.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", xsd.c_str(), 1);
    cert.Configura();
    // One exam as typed. A zero date, a zero number or an empty text means that the field was left
    // blank on the screen.
    struct Exame {
        TDateTime Data;
        int Proc, Ordem, Resultado;
        std::string Obs;
    };
    TComponent owner;
    auto* aso = TASOMGR::CreateMgr(&owner, true);
    auto* exa = TASO_ExamesMGR::CreateMgr(&owner, true);
    // Types one certificate and its exams in the order a user would: the certificate is committed
    // before the exams that carry its code. Returns the code as text, because the expected rows
    // and messages are put together from it.
    auto digita = [&](int prCol, TDateTime prData, const std::vector<Exame>& prExames) {
        // The key comes from the manager and is not fixed in the test, so no expectation below may
        // assume its value.
        const int cod = TASOMGR::GetCHAVE_Servidor(1, prCol);
        aso->Select_Edit(1, prCol, cod);
        aso->Append();
        aso->SetCODEMP(1);
        aso->SetCODCOL(prCol);
        aso->SetCODASO(cod);
        aso->SetDTASO(prData);
        aso->SetTPASO(2);
        aso->SetRESULTASO(1);
        aso->SetCODMED(1);
        aso->Post();
        aso->Commit();
        int n = 0;
        for (const Exame& e : prExames) {
            // The exams are numbered from 1 in the order given, which is how the messages below
            // can name exam 2 and exam 3.
            exa->Select_Edit(1, prCol, cod, ++n);
            exa->Append();
            exa->SetCODEMP(1);
            exa->SetCODCOL(prCol);
            exa->SetCODASO(cod);
            exa->SetCODEXAME(n);
            // Blank values are not set at all, instead of being set to zero, so the stored columns
            // stay null as they do when a user skips them.
            if (e.Data.Val != 0) exa->SetDTEXAME(e.Data);
            if (e.Proc) exa->SetCODPROCDIAG(e.Proc);
            if (e.Ordem) exa->SetORDEMEXAME(e.Ordem);
            if (e.Resultado) exa->SetRESULTADO(e.Resultado);
            if (!e.Obs.empty()) exa->SetDESCEXAME(e.Obs);
            exa->Post();
            exa->Commit();
        }
        return IntToStr(cod);
    };
    const std::string valido = digita(1, EncodeDate(2019, 6, 12), {{EncodeDate(2019, 6, 10), 295, 1, 1, "Audiometria"},
                                                                   {EncodeDate(2019, 6, 12), 693, 0, 0, ""}});
    const std::string semExame = digita(1, EncodeDate(2019, 6, 20), {});
    // The first exam is complete, the second lacks its procedure and the third its date. One bad
    // exam is enough to refuse the whole certificate, and each lack has to be reported.
    const std::string falhos = digita(2, EncodeDate(2019, 6, 14),
                                      {{EncodeDate(2019, 6, 13), 295, 0, 0, ""}, {EncodeDate(2019, 6, 14), 0, 0, 0, ""},
                                       {TDateTime(0), 693, 0, 0, ""}});

    TelaTeste t = Tela(201906);
    TESocialS2280_mirto ev;
    Carrega(ev, 201906, t);
    // The load does not filter: incomplete exams arrive with empty columns, and the refusal comes
    // later. The certificate without exams simply has no row here.
    EXPECT_EQ(Linhas(ev.FClientASO_Exames, {"bdcodigo", "bdcodexame", "bdcodprocdiag", "bdordemexame", "bdresultado"}),
              (std::vector<std::string>{valido + "|1|295|1|1", valido + "|2|693||", falhos + "|1|295||",
                                        falhos + "|2|||", falhos + "|3|693||"}));
    // Starts as an error, so the warning expected below can only have been assigned by
    // EnviaArquivo.
    TRetornoEnvioESocial r = reErro;
    std::string msg;
    ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reAvisos);
    // The count is of certificates, not of lacks: the two refused ones produce the three messages
    // checked below.
    EXPECT_EQ(msg, "1 evento(s) S-2220 guardado(s) para envio posterior. 2 evento(s) com inconsistências não foram "
                   "guardados.");
    // Each lack with the employee's keys and the certificate's.
    std::vector<std::string> erros;
    for (const auto& i : *ev.FObjInconsistencias) {
        std::string l = i.Mensagem;
        for (const std::string& c : i.Chaves) l += " | " + c;
        erros.push_back(l);
    }
    // The part common to the three messages, from the refusal to the label of the employee key;
    // each expected text adds the employee's code and the certificate key after it.
    const std::string fim = ": o evento S-2220 não foi gerado. | Evento: S-2220 | Empresa: 1 | Colaborador: ";
    EXPECT_EQ(erros, (std::vector<std::string>{
                         "Nenhum exame informado no atestado de saúde ocupacional " + semExame + " (20/06/2019)" + fim +
                             "1 | Atestado de saúde ocupacional: " + semExame,
                         "Procedimento realizado não informado no exame 2 (14/06/2019) do atestado de saúde ocupacional " +
                             falhos + " (14/06/2019)" + fim + "2 | Atestado de saúde ocupacional: " + falhos,
                         "Data não informada no exame 3 do atestado de saúde ocupacional " + falhos + " (14/06/2019)" +
                             fim + "2 | Atestado de saúde ocupacional: " + falhos}));
    // Only the valid certificate's event was built and stored, and the schema takes it.
    ASSERT_EQ(ev.GetEventos().size(), 1u);
    // The stored row is keyed by the employee and the certificate code, so neither refused
    // certificate may leave a row behind.
    EXPECT_EQ(Consulta("select BDCODCOL, BDCHAVE from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 28",
                       {"BDCODCOL", "BDCHAVE"}),
              (std::vector<std::string>{"1|" + valido}));
    const std::string xml = ev.GetEventos()[0].Documento->GetXML();
    // The procedure is padded to four digits, 295 becoming 0295 and 693 becoming 0693. The second
    // exam was typed without remark, order or result, and those elements are left out, not written
    // empty.
    EXPECT_NE(xml.find("<exame><dtExm>2019-06-10</dtExm><procRealizado>0295</procRealizado><obsProc>Audiometria"
                       "</obsProc><ordExame>1</ordExame><indResult>1</indResult></exame><exame><dtExm>2019-06-12"
                       "</dtExm><procRealizado>0693</procRealizado></exame>"),
              std::string::npos)
        << xml;
    const std::string arq = cert.Pasta + "/evento.xml";
    ESocialXmlGrava(arq, xml);
    EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + xsd + "/evtMonit.xsd' '" + arq + "'"), 0) << xml;
    EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + cert.Pem + "' '" + arq + "'"), 0);
    cert.Remove();
}

}  // namespace
