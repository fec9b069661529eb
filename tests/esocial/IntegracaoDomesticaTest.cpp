// Registration of domestic employees on the portal: the selection on the real schema, the portal
// objects built from it, the write-back of the results in one transaction and the closing messages.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "esocial/uImportaSPEDSocialWeb.h"
#include "esocial/uKRH_BASE_TEXPDAEDBMGR.h"
#include "esocial/uProcessoIntegracaoDomestica.h"
#include "framework/StdCtrls.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "ConsultaTexto.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Stands for the portal: records what it was given and answers as the portal run would.
struct PortalGravado {
    // Grows with each run and is not cleared by the portal, so a test that runs the process
    // several times has to empty it in between.
    std::string Dados;                 // one line per employer, employee and dependant
    // Compared with the dependant's code alone, whichever employee the dependant belongs to.
    std::vector<int> DependentesIgnorados;
    // What the run returns to the process, independent of the results it lists.
    bool Resultado = true;
    bool SemRetorno = false;           // the run came back with no result at all
};
// Not an owner: SetUp points it at the fixture's Portal and TearDown clears it. It is global
// because the factory receives just the owner component and has no other way to hand the recorder
// to the object it creates.
PortalGravado* gPortal = nullptr;

// Replaces the online step alone; the selection, the building of the objects and the write-back
// still run through the real process.
class CadastroGravado : public TImportaSPEDSocialWebMirto {
public:
    using TImportaSPEDSocialWebMirto::TImportaSPEDSocialWebMirto;
    // Walks employers, employees and dependants, writes a text line for each and builds a result
    // tree of the same shape. The codes are echoed in the results, so that each one can be matched
    // with its row.
    bool CadastraDadosOnline(TListaEmpresaSPEDSocial& l, TListaEmpRetornoSPEDSocial& r, const std::string&,
                             TInconsEmpresaSPEDSocial, TInconsColSpedSocial, TInconsDepSPEDSocial, bool) override {
        std::ostringstream s;
        for (auto& e : l) {
            s << "E" << e->FCodCadastro << "|" << e->FCPF << "|" << e->FCodigoAcesso << "|" << e->FSenhaAcesso << "|"
              << e->FTelefoneFixo << "|" << e->FTipoLogradouro << "\n";
            auto er = std::make_unique<TEmpresaRetornoSPEDSocial>();
            er->FCodCadastro = e->FCodCadastro;
            er->FStatus = TStatusRetornoSPEDSocial::srCadastrado;
            // One day earlier than the employees' date below, so a test can tell which level's
            // date ended up in a table.
            er->FDataIntegracao = EncodeDate(2024, 3, 20);
            for (auto& c : e->FColaboradores) {
                // Monday stands for the week: 08:00-17:00/12:00-13:00 is the working day and then
                // its break. The last column says "dom" if Sunday is worked.
                s << " C" << c->FCodCadastro << "|" << c->FNome << "|" << c->FCBOCodigo << "|" << c->FDataNasc << "|"
                  << c->FSegunda.FInicioJornada << "-" << c->FSegunda.FTerminoJornada << "/" << c->FSegunda.FInicioIntervalo
                  << "-" << c->FSegunda.FTerminoIntervalo << "|" << (c->FDomingo.GetTrabalhaNoDia() ? "dom" : "") << "\n";
                auto cr = std::make_unique<TColaboradorRetornoSPEDSocial>();
                cr->FCodCadastro = c->FCodCadastro;
                // A different status from the employer's, yet the write-back test expects 1 in the
                // status column for both.
                cr->FStatus = TStatusRetornoSPEDSocial::srIntegradoDomestico;
                cr->FDataIntegracao = EncodeDate(2024, 3, 21);
                for (auto& d : c->FDependentes) {
                    // The kind of dependant is printed as the number behind the enumeration, so
                    // the expected texts depend on the order of its values.
                    s << "  D" << d->FCodCadastro << "|" << int(d->FDependencia) << "|IR " << d->FDependenteIRRF
                      << "|SF " << d->FDependenteSalFam << "\n";
                    // No date is set on this level; the write-back test expects the employee's
                    // date, 21/03/2024, on the dependants' rows.
                    auto dr = std::make_unique<TDependenteRetornoSPEDSocial>();
                    dr->FCodCadastro = d->FCodCadastro;
                    dr->FStatus = std::count(gPortal->DependentesIgnorados.begin(), gPortal->DependentesIgnorados.end(),
                                             d->FCodCadastro)
                                      ? TStatusRetornoSPEDSocial::srIgnorado
                                      : TStatusRetornoSPEDSocial::srCadastrado;
                    cr->FDependentes.push_back(std::move(dr));
                }
                er->FColaboradores.push_back(std::move(cr));
            }
            // With SemRetorno the employer's result is dropped here, after its lines were written,
            // so Dados still shows what was sent.
            if (!gPortal->SemRetorno) r.FItens.push_back(std::move(er));
        }
        gPortal->Dados += s.str();
        return gPortal->Resultado;
    }
};

// The rows are inserted once for the suite and shared by the tests, while SetUp puts back the
// status columns the process writes.
class IntegracaoDomestica : public DbTest {
protected:
    // The base class's set-up comes first, since the statements built here run on the database it
    // provides.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Includes rows that must not be picked: FPAS 507, class 10 of group 1, and a site login
        // under code 2 beside the expected one under code 3. The password holds a quote, doubled
        // for SQL, which has to come back as a single one.
        std::vector<std::string> s = {
            "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS) values (1, 868)",
            "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS) values (2, 507)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (70, 7)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (10, 1)",
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDCODCBO) values (1, 5, 123456)",
            "insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (123456, 'Empregado doméstico')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH) values (1, 1)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 2, '13:00', '17:00')",
            "insert into TCONFIG_ACESSOSITEGOV (BDCODEMP, BDCODIGO, BDLOGIN, BDSENHA) values (1, 3, '11122233344', 'x''y')",
            "insert into TCONFIG_ACESSOSITEGOV (BDCODEMP, BDCODIGO, BDLOGIN, BDSENHA) values (1, 2, 'outro', 'outra')",
        };
        // Days 1 to 5 use the same hours. The expected texts accordingly show hours for Monday and
        // no mark for Sunday.
        for (int d = 1; d <= 5; ++d)
            s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, " +
                        std::to_string(d) + ", 1)");
        // Companies: 1 and 2 domestic employers (FPAS 868), 3 not.
        for (auto [emp, doc, aux, fpas] : {std::tuple{1, "12345678000190", "", 1}, {2, "12345678909", "CAEPF77", 1},
                                           {3, "99999999000199", "", 2}}) {
            // Company 2 has an auxiliary document and is expected under it (CAEPF77); company 1
            // has none and is expected under its BDCNPJEMP.
            const std::string e = std::to_string(emp);
            s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (" + e + ", 'E" + e + "', '" + doc + "')");
            s.push_back("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDDOCAUXILIAR, BDDDDEMP, BDFONEEMP, BDLOGREMP) "
                        "values (" + e + ", 202401, 'E" + e + "', '" + aux + "', 11, '5555-0000', 'Rua')");
            // Code 1 leads to FPAS 868 and code 2 to 507. That keeps company 3 out, although its
            // employee has the same class 70 as the chosen ones.
            s.push_back("insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPASTERC) values (" + e + ", 202401, " +
                        std::to_string(fpas) + ")");
        }
        // Contracts: (company, employee, class, contributor).
        for (auto [emp, col, cla, contr] : {std::tuple{1, 1, 70, 0}, {1, 2, 70, 0}, {1, 3, 10, 1}, {1, 4, 70, 1},
                                            {2, 1, 70, 0}, {3, 1, 70, 0}}) {
            // The company and employee pair that opens the insert into each contract table, which
            // is what joins those rows.
            const std::string k = std::to_string(emp) + ", " + std::to_string(col);
            // The employee's code completes the eleven digits of the CPF, so the codes must stay
            // at one digit.
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL) "
                        "values (" + k + ", " + std::to_string(contr) + ", '1234567890" + std::to_string(col) +
                        "', '1990-02-01', '2024-01-02')");
            s.push_back("insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (" + k + ", 202401)");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + k +
                        ", 202401, 'COL " + std::to_string(emp) + "." + std::to_string(col) + "')");
            // The class decides who is domestic: employee 3 of company 1 has class 10 and never
            // reaches the portal, while employee 4, also a contributor but of class 70, does.
            s.push_back("insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + k + ", 202401, " +
                        std::to_string(cla) + ")");
            s.push_back("insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (" + k + ", '2024-01-02')");
            // Carries the same date as the row above, and leads to function 5, whose occupation
            // 123456 is expected as 1234-56, and to the timetable.
            s.push_back("insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, "
                        "BDCODQH) values (" + k + ", '2024-01-02', 1, 5, 1, 1)");
        }
        // Dependants of (1, 1): (code, birth, family allowance, income tax, IR reference).
        for (auto [dpn, nasc, sf, ir, refir] :
             {std::tuple{1, "2009-06-01", "TRUE", "FALSE", 0}, {2, "2009-03-01", "TRUE", "FALSE", 0},
              {3, "2002-06-01", "FALSE", "TRUE", 0}, {4, "2001-06-01", "FALSE", "TRUE", 202402},
              {5, "2001-06-01", "FALSE", "TRUE", 202403}, {6, "2001-06-01", "FALSE", "FALSE", 0}}) {
            const std::string k = "1, 1, " + std::to_string(dpn);
            s.push_back("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREFIRDPN) values (" + k + ", " +
                        std::to_string(refir) + ")");
            // Seen from March 2024, dependant 1 is 14 and keeps the family allowance, while
            // dependant 2 is 15 and loses it. For income tax, reference 202402 has passed and
            // gives 0, 202403 still counts, and 0 sets no limit. Dependant 6 has neither flag and
            // is not sent.
            s.push_back("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN, "
                        "BDPARENESCODPN, BDSALFAMDPN, BDDEPIRDPN) values (" + k + ", 202401, 'DEP', '" + nasc + "', 0, '" +
                        sf + "', '" + ir + "')");
        }
        Script(s);
    }
    void SetUp() override {
        // A fixed reference and date keep the ages and limits of the dependants the same whenever
        // the tests run.
        WP_REFERENCIA = 202403;
        WP_DATA_ATUAL = EncodeDate(2024, 3, 20);
        gPortal = &Portal;
        // The process creates its portal object through this factory, so replacing it is enough to
        // keep the tests away from the real portal.
        TProcessoIntegracaoDomestica::FabricaCadDomWEB() = [](TComponent* o) { return new CadastroGravado(o); };
        // Earlier tests leave statuses in the shared rows, and the selection depends on them, so
        // they go back to null before each test.
        Script({"update KRH_EMP_TCOLCON set BDSTATUS_ES = null, BDDATA_ES = null",
                "update KRH_EMP_TDEP set BDSTATUS_ES = null, BDDATA_ES = null",
                "update TEMPRESAS set BDSTATUS_ES = null, BDDATA_ES = null"});
        // Tests read the last recorded dialog; without this they could see one from an earlier
        // test.
        LimpaDialogosRegistrados();
    }
    // The factory and the two globals outlive the fixture. The factory is restored because its
    // replacement would reach through gPortal, which is null from here on.
    void TearDown() override {
        TProcessoIntegracaoDomestica::FabricaCadDomWEB() = [](TComponent* o) { return new TImportaSPEDSocialWebMirto(o); };
        gPortal = nullptr;
        WP_REFERENCIA = 0;
        WP_DATA_ATUAL = TDateTime(0);
    }
    // Runs the process with company edit "1" (or all), the employee edit and the status combo.
    void Executa(const std::string& prEmp, const std::string& prCol, int prIndice, bool prTelaCad) {
        // Owns the controls created with new below and frees them at the end of the call.
        TComponent dono(nullptr);
        auto* emp = new TEdit_Codigo_Search_QEV(&dono);
        auto* col = new TEdit_Codigo_Search_QEV(&dono);
        auto* sit = new TComboBox(&dono);
        // The process gets the position, not the text, so the order matters: 0 all, 1 not
        // integrated, 2 pending.
        for (const char* t : {"Todos", "Não integrados", "Pendentes"}) sit->Items().Add(t);
        // After the items are in, since an index needs an existing item to select.
        sit->SetItemIndex(prIndice);
        emp->SetText(prEmp);
        col->SetText(prCol);
        TInconsistencias_QEV incons;
        TProcessoIntegracaoDomestica p(&dono);
        p.ExportarDomestica(emp, col, sit, nullptr, nullptr, nullptr, &incons, prTelaCad);
    }
    static std::string Consulta(const std::string& sql) { return ConsultaTexto(sql); }
    // googletest builds a new fixture object for each test, so the recorder starts empty with its
    // default answers.
    PortalGravado Portal;
};

TEST_F(IntegracaoDomestica, PortalObjectsCarryEveryMapping) {
    // Empty company and employee codes with status 0 ask for everything, so what is absent below
    // was left out by the selection itself.
    Executa("", "", 0, false);
    // Company 3 and employee 3 of company 1 are missing, as is dependant 6. Company 2 has no site
    // login, hence its two empty columns. Dependant 4 is sent although both its flags come out as
    // 0.
    EXPECT_EQ(Portal.Dados,
              "E1|12345678000190|11122233344|x'y|(11) 5555-0000|40\n"
              " C1|COL 1.1|1234-56|01/02/1990|08:00-17:00/12:00-13:00|\n"
              "  D1|3|IR 0|SF 1\n"
              "  D2|3|IR 0|SF 0\n"
              "  D3|4|IR 1|SF 0\n"
              "  D4|4|IR 0|SF 0\n"
              "  D5|4|IR 1|SF 0\n"
              " C2|COL 1.2|1234-56|01/02/1990|08:00-17:00/12:00-13:00|\n"
              " C4|COL 1.4|1234-56|01/02/1990|08:00-17:00/12:00-13:00|\n"
              "E2|CAEPF77|||(11) 5555-0000|40\n"
              " C1|COL 2.1|1234-56|01/02/1990|08:00-17:00/12:00-13:00|\n");
}

TEST_F(IntegracaoDomestica, SelectionByStatusComboAndFromTheRegistrationScreen) {
    // Leaves three states to tell apart: 0 for employee 1 of company 1, null for its others, and 1
    // for company 2.
    Script({"update KRH_EMP_TCOLCON set BDSTATUS_ES = 0 where BDCODEMP = 1 and BDCODCOL = 1",
            "update KRH_EMP_TCOLCON set BDSTATUS_ES = 1 where BDCODEMP = 2"});
    // Otherwise the first case would write 1 to the employees it sent and change what the
    // following cases select.
    Portal.SemRetorno = true;   // statuses stay as set here
    struct Caso { std::string Emp, Col; int Indice; bool Tela; std::string Colaboradores; };
    // Index 1 takes status 0 alone; index 2 takes null as well and leaves out 1. From the
    // registration screen an empty employee code picks 1.2: contracts 3 and 4 are contributors,
    // and 2 is the highest code left. A company text that is not a plain number selects nobody.
    for (const Caso& c : std::vector<Caso>{
             {"", "", 0, false, "1.1 1.2 1.4 2.1 "},
             {"", "", 1, false, "1.1 "},
             {"", "", 2, false, "1.1 1.2 1.4 "},
             {"1", "", 0, true, "1.2 "},   // the newest employee contract of the company
             {"1", "1", 0, true, "1.1 "},
             {"1 or 1=1", "", 0, true, ""},
         }) {
        SCOPED_TRACE(std::to_string(c.Indice) + c.Emp + "/" + c.Col);
        // The recorder appends, so the lines of the previous case would be counted again.
        Portal.Dados.clear();
        Executa(c.Emp, c.Col, c.Indice, c.Tela);
        std::string cols;
        std::istringstream in(Portal.Dados);
        std::string emp;
        for (std::string l; std::getline(in, l);) {
            // Remembers the employer for the employee lines that follow: "E1|..." gives 1, then "
            // C2|..." gives 2, and together they add "1.2 ". Dependant lines start with two spaces
            // and match neither test.
            if (l[0] == 'E') emp = l.substr(1, l.find('|') - 1);
            if (l.rfind(" C", 0) == 0) cols += emp + "." + l.substr(2, l.find('|') - 2) + " ";
        }
        EXPECT_EQ(cols, c.Colaboradores);
    }
}

TEST_F(IntegracaoDomestica, ResultsWrittenBackExceptIgnoredAndClosingMessage) {
    // Dependant 2 will come back as ignored, so its row must keep its nulls.
    Portal.DependentesIgnorados = {2};
    Executa("1", "", 0, false);
    EXPECT_EQ(Consulta("select BDSTATUS_ES, BDDATA_ES from TEMPRESAS where BDCODEMP = 1"), "1|20/03/2024\n");
    // Employee 3 was not selected and stays empty, which shows that the update does not spread to
    // the whole company.
    EXPECT_EQ(Consulta("select BDCODCOL, BDSTATUS_ES, BDDATA_ES from KRH_EMP_TCOLCON where BDCODEMP = 1 order by 1"),
              "1|1|21/03/2024\n2|1|21/03/2024\n3||\n4|1|21/03/2024\n");
    // Two rows stay empty for different reasons: 2 was sent and ignored, 6 was never sent.
    EXPECT_EQ(Consulta("select BDCODDPN, BDSTATUS_ES, BDDATA_ES from KRH_EMP_TDEP order by 1"),
              "1|1|21/03/2024\n2||\n3|1|21/03/2024\n4|1|21/03/2024\n5|1|21/03/2024\n6||\n");
    // back() on an empty list is undefined, so the test stops here if no dialog was recorded.
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "As informações foram cadastradas no portal do ^eSocial!");
}

TEST_F(IntegracaoDomestica, FailureMidWriteBackLeavesEveryStatusAsBefore) {
    // Makes the database refuse the status of employee 2 while the other rows could still be
    // written, so the write-back breaks partway. Setting a status to null still passes.
    Script({"create exception E_TESTE_ES 'falha forçada'",
            "create trigger TRG_TESTE_ES for KRH_EMP_TCOLCON before update as begin if (new.BDCODCOL = 2 and "
            "new.BDSTATUS_ES is not null) then exception E_TESTE_ES; end"});
    Executa("1", "", 0, false);
    // The trigger goes first because it uses the exception. Both go before the checks, so that a
    // failed one cannot leave them behind in the database the other tests share.
    Script({"drop trigger TRG_TESTE_ES", "drop exception E_TESTE_ES"});
    // The three counts cover the three levels: a result left at any of them would mean it was
    // committed apart from the rest.
    EXPECT_EQ(Consulta("select count(*) from KRH_EMP_TDEP where BDSTATUS_ES is not null"), "0\n");
    EXPECT_EQ(Consulta("select count(*) from KRH_EMP_TCOLCON where BDSTATUS_ES is not null"), "0\n");
    EXPECT_EQ(Consulta("select count(*) from TEMPRESAS where BDSTATUS_ES is not null"), "0\n");
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto,
              "A exportação de dados não foi concluída e necessita de correções. Após realizar as correções "
              "necessárias, você deve realizar o envio dos dados novamente.");
}

TEST_F(IntegracaoDomestica, ClosingMessagesWithoutEmployeesAndWithoutTheHostsBrowser) {
    // Company 3 has an employee, but its FPAS is 507, so the selection comes out empty.
    Executa("3", "", 0, false);
    EXPECT_EQ(DialogosRegistrados().back().Texto,
              "Nenhum colaboraodor doméstico selecionado para cadastramento no portal do ^eSocial.");
    // Puts the real class in place of the recorder, to get the answer for a computer without the
    // browser; the next SetUp installs the recorder again.
    TProcessoIntegracaoDomestica::FabricaCadDomWEB() = [](TComponent* o) { return new TImportaSPEDSocialWebMirto(o); };
    Executa("1", "", 0, false);
    EXPECT_EQ(DialogosRegistrados().back().Texto, "O navegador do portal do ^eSocial não está disponível neste computador.");
    // Nothing was registered, so the employees must remain open for a later run.
    EXPECT_EQ(Consulta("select count(*) from KRH_EMP_TCOLCON where BDSTATUS_ES is not null"), "0\n");
}

TEST_F(IntegracaoDomestica, DAEValuesWithCompanyAndEmployeeNames) {
    // Employee 99 has no contract row, and the third row belongs to company 2, so the first query
    // has to keep the one and leave out the other.
    Script({"insert into KRH_BASE_TEXPDAE values (1, 1, 202403, 1, 1500.5, 60)",
            "insert into KRH_BASE_TEXPDAE values (1, 99, 202403, 1, 10, 0)",
            "insert into KRH_BASE_TEXPDAE values (2, 1, 202403, 1, 20, 0)"});
    TComponent dono(nullptr);
    auto* m = TKRH_BASE_TEXPDAEMGR::CreateMgr(&dono, false);
    m->Select_Consulta(1);
    std::string r;
    for (m->First(); !m->Eof(); m->Next())
        r += m->FieldByName("BDCODCOL").AsString() + "|" + m->FieldByName("BDNOMEMP").AsString() + "|" +
             m->FieldByName("BDNOMCOL").AsString() + "|" + m->FieldByName("BDREMNORMAL").AsString() + "\n";
    // The row of employee 99 is listed with an empty name instead of being lost. The amount is
    // text with a decimal comma, so 1500.5 reads 1500,5.
    EXPECT_EQ(r, "1|E1|COL 1.1|1500,5\n99|E1||10\n");
    // Company 0 means no filter: the three rows inserted above come back.
    m->Select_Consulta(0);
    int n = 0;
    for (m->First(); !m->Eof(); m->Next()) ++n;
    EXPECT_EQ(n, 3);
}

}  // namespace
