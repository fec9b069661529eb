// The eSocial part of the demonstration: what the demonstration company lacks for its table
// events and its employees' registrations (a registration month from the start of eSocial, its
// eSocial, GPS and general tax parameters, its activity start, an establishment and a taker of
// services as tax allocations, a judicial process, the partner who answers for it, the software
// house, the nature of its salary and tax pay items; its employees' address, link class, FGTS
// category, admission, country and union, with the union's night window), written only into the
// demonstration company, only what is missing; then what the loaders find for it.
#include <memory>
#include <string>
#include <vector>

#include "contract/uDemoColCon.h"
#include "esocial/uComponentesTela.h"
#include "esocial/uESocialCarregaCadastro.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"

namespace ondrel {

namespace {

// Builds the SQL that completes the demonstration company and registers a demonstration step with
// two callbacks, one that writes and one that reports. The writing callback runs the statements
// and turns an error text into an exception; the reporting one points five event objects at the
// same company and month, has them load, and prints how many rows their datasets hold. Both first
// ask EmpresaDemoCadastrada and do nothing when it answers false. Each statement carries its own
// test for what is already there, so running the script again adds no second copy and keeps values
// already filled in.
std::vector<std::string> ESocialDemoScript() {
    // The company code as text, spliced into the SQL unquoted because it is a number. In the
    // statement that creates the establishment's KRH_BASE_TCUSTOM row, the E inside the quotes is
    // an SQL alias of TEMPRESAS, and only the E outside them is this string.
    const std::string E = IntToStr(EmpresaDemo);
    // The company's chart of cost centres and the months of its registration rows.
    const std::string plano = "(select first 1 R.BDCODCENTROS from TEMPRESAS_REF R where R.BDCODEMP = " + E +
                              " order by R.BDREFEMP desc)";
    // Finds the city by its IBGE code because its BDCODCID is not fixed: the insert below takes
    // the highest key plus one, so 8 after 7, and 1 in an empty table, where coalesce turns the
    // null maximum into 0. Without such a city this subselect gives null, so the TCIDADE insert
    // must stay ahead of the statements that use it. Like plano, it is SQL text evaluated inside
    // each statement, not a value read once here.
    const std::string cidade = "(select first 1 C.BDCODCID from TCIDADE C where C.BDCODIBGE = 3550308)";
    // The order matters, since later statements read what earlier ones wrote. TEMPRESAS_REF is
    // completed before its latest row is copied to 202101, so the copy carries the cost centre
    // that plano looks up, and the monthly parameters follow so that the new month gets them too.
    // TCUSTOM precedes TCUSTOM_REF, and natures, country, union and link class precede the rows
    // that point at them. Pay item 9001 is tied to nature 1000, 9010 to 9201 and 9011 to 9203.
    // Keep the comma after each entry: adjacent literals join, and two statements would become
    // one.
    return {
        "update TEMPRESAS set BDDATAINIATIVEMP = '2010-01-01' where BDCODEMP = " + E + " and BDDATAINIATIVEMP is null",
        "update TEMPRESAS_REF set BDCODNATJUR = coalesce(BDCODNATJUR, 2062), BDCODCNAE = coalesce(BDCODCNAE, '6201500'), "
        "BDCODCENTROS = coalesce(BDCODCENTROS, 900) where BDCODEMP = " + E,
        // A registration month from the start of eSocial on (the validity the table events report),
        // copied from the latest earlier one.
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDNOMREDUZEMP, BDCODCID, BDCODCENTROS, BDCODNATJUR, "
        "BDCODCNAE, BDLOGREMP, BDENDEMP, BDNUMEMP, BDBAIEMP, BDCEPEMP, BDDDDEMP, BDFONEEMP, BDAPEEMP, BDCOMPLEMP) "
        "select first 1 R.BDCODEMP, 202101, R.BDNOMEMP, R.BDNOMREDUZEMP, R.BDCODCID, R.BDCODCENTROS, R.BDCODNATJUR, "
        "R.BDCODCNAE, R.BDLOGREMP, R.BDENDEMP, R.BDNUMEMP, R.BDBAIEMP, R.BDCEPEMP, R.BDDDDEMP, R.BDFONEEMP, R.BDAPEEMP, "
        "R.BDCOMPLEMP from TEMPRESAS_REF R where R.BDCODEMP = " + E + " and not exists (select 1 from TEMPRESAS_REF X "
        "where X.BDCODEMP = R.BDCODEMP and X.BDREFEMP >= 202101) order by R.BDREFEMP desc",
        "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) select 35, 'SP', 'São Paulo' from RDB$DATABASE "
        "where not exists (select 1 from TUF where BDCODUF = 35)",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) select coalesce(max(BDCODCID), 0) + 1, 'São Paulo', "
        "35, 3550308 from TCIDADE having not exists (select 1 from TCIDADE where BDCODIBGE = 3550308)",
        // The parameters of every registration month the company has.
        "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDESCOOPERATIVA, BDESCONSTRUTORA, BDAPURAT, "
        "BDAPUFAP, BDINDSITESPECIAL) select R.BDCODEMP, R.BDREFEMP, 99, 0, 0, 0, 0, 0 from TEMPRESAS_REF R "
        "where R.BDCODEMP = " + E + " and not exists (select 1 from KRHF_BASE_TEMPESOCIAL X where X.BDCODEMP = "
        "R.BDCODEMP and X.BDREFEMP = R.BDREFEMP)",
        "insert into KEF_BASE_TEMPPARGER (BDCODEMP, BDREFEMP, BDCODCONFBLOCOP) select R.BDCODEMP, R.BDREFEMP, 0 "
        "from TEMPRESAS_REF R where R.BDCODEMP = " + E + " and not exists (select 1 from KEF_BASE_TEMPPARGER X "
        "where X.BDCODEMP = R.BDCODEMP and X.BDREFEMP = R.BDREFEMP)",
        "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODFPASTERC, BDCODTERC, BDPERTERC, BDSIMPLESGPS, "
        "BDFAP) select R.BDCODEMP, min(R.BDREFEMP), 515, 515, 115, 5.8, 0, 1 from TEMPRESAS_REF R where R.BDCODEMP = " + E +
        " group by R.BDCODEMP having not exists (select 1 from KRHF_BASE_TEMPGPS X where X.BDCODEMP = " + E + ")",
        "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC, BDPERTERC) select 515, 515, 115, 5.8 "
        "from RDB$DATABASE where not exists (select 1 from KRH_BASE_TFPAS_TERCEIROS where BDCODFPASTERC = 515)",
        // The establishment itself (taker kind 0) and a taker of services (kind 1).
        "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) select " + plano +
            ", 1, 'Sede', 1 from RDB$DATABASE where not exists (select 1 from CENTROS_TPCC where BDCODCENTRO = " + plano +
            " and BDCODTPCC = 1)",
        "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) select " + plano +
            ", 2, 'Cliente Serviços', 1 from RDB$DATABASE where not exists (select 1 from CENTROS_TPCC where "
            "BDCODCENTRO = " + plano + " and BDCODTPCC = 2)",
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDTIPOTOM, BDCODLOT) select " + plano +
            ", 1, 'Empresa Demonstração - sede', E.BDCNPJEMP, 0, 1 from TEMPRESAS E where E.BDCODEMP = " + E +
            " and not exists (select 1 from KRH_BASE_TCUSTOM where BDCODCENTRO = " + plano + " and BDCODTPCC = 1)",
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDTIPOTOM, BDCODLOT) select " + plano +
            ", 2, 'Cliente Serviços Ltda', '98.765.432/0001-98', 1, 4 from RDB$DATABASE where not exists (select 1 from "
            "KRH_BASE_TCUSTOM where BDCODCENTRO = " + plano + " and BDCODTPCC = 2)",
        "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDLOGRTOM, BDENDTOM, BDNUMCTOM, BDBAITOM, "
        "BDCEPTOM, BDCODCID, BDCODCNAE, BDCODFPAS, BDCODTERC, BDCODFPASTERC, BDFAPTOM) select T.BDCODCENTRO, T.BDCODTPCC, "
        "202101, 'R', 'Rua da Demonstração', '100', 'Centro', '01001000', " + cidade +
            ", '6201500', 515, 115, 515, 1 from KRH_BASE_TCUSTOM T where T.BDCODCENTRO = " + plano +
            " and T.BDCODTPCC in (1, 2) and not exists (select 1 from KRH_BASE_TCUSTOM_REF X where X.BDCODCENTRO = "
            "T.BDCODCENTRO and X.BDCODTPCC = T.BDCODTPCC)",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO, "
        "BDCODINDDEC, BDDATADEC, BDDEPMONTANTE, BDCODCID, BDIDVARA, BDCODAUTORIA) select " + E +
            ", 1, 2, 1, '00012345620245020001', 90, '2024-01-15', 'N', " + cidade +
            ", 1, 1 from RDB$DATABASE where not exists (select 1 from KRH_EMP_TPROCESSOS where BDCODEMP = " + E + ")",
        "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDPROPRIETARIOSOC, BDRESPONSAVELSOC, BDCGCCEISOC, "
        "BDDDDSOC, BDTELRESSOC, BDEMAILSOC) select " + E +
            ", coalesce(max(S.BDCODSOC), 0) + 1, 'Responsável da Demonstração', 'TRUE', 'TRUE', '529.982.247-25', 11, "
            "'33334444', 'responsavel@demonstracao.com.br' from TEMPRESAS_SOCIO S where S.BDCODEMP = " + E +
            " having not exists (select 1 from TEMPRESAS_SOCIO where BDCODEMP = " + E + " and BDRESPONSAVELSOC = 'TRUE')",
        "insert into TSOFTWAREHOUSE (BDCODIGO, BDCNPJ, BDRAZAOSOCIAL, BDNOMECONTATO, BDTELEFONE, BDEMAIL, BDALTERACAO, "
        "BDCODCID) select 1, '11.444.777/0001-61', 'Ondrel Sistemas Ltda', 'Suporte', '1133335555', "
        "'suporte@ondrel.com.br', 'FALSE', " + cidade +
            " from RDB$DATABASE where not exists (select 1 from TSOFTWAREHOUSE)",
        // The eSocial nature of the demonstration's salary, INSS and IRRF pay items (the rubric table
        // lists the pay items with a nature).
        "insert into KRH_BASE_TNATUREZA_VERBAS (BDCODIGO, BDDESCNAT, BDCODESOCIAL) select coalesce(max(BDCODIGO), 0) + 1, "
        "'Salário (demonstração)', 1000 from KRH_BASE_TNATUREZA_VERBAS having not exists (select 1 from "
        "KRH_BASE_TNATUREZA_VERBAS where BDCODESOCIAL = 1000)",
        "insert into KRH_BASE_TNATUREZA_VERBAS (BDCODIGO, BDDESCNAT, BDCODESOCIAL) select coalesce(max(BDCODIGO), 0) + 1, "
        "'Contribuição previdenciária (demonstração)', 9201 from KRH_BASE_TNATUREZA_VERBAS having not exists (select 1 "
        "from KRH_BASE_TNATUREZA_VERBAS where BDCODESOCIAL = 9201)",
        "insert into KRH_BASE_TNATUREZA_VERBAS (BDCODIGO, BDDESCNAT, BDCODESOCIAL) select coalesce(max(BDCODIGO), 0) + 1, "
        "'Imposto de renda retido na fonte (demonstração)', 9203 from KRH_BASE_TNATUREZA_VERBAS having not exists "
        "(select 1 from KRH_BASE_TNATUREZA_VERBAS where BDCODESOCIAL = 9203)",
        "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) select (select first 1 N.BDCODIGO from "
        "KRH_BASE_TNATUREZA_VERBAS N where N.BDCODESOCIAL = case V.BDCODVER when 9001 then 1000 when 9010 then 9201 "
        "else 9203 end order by N.BDCODIGO), V.BDCODVER from KRH_BASE_TVERBAS V where V.BDCODVER in (9001, 9010, 9011) "
        "and not exists (select 1 from KRH_BASE_TNATUREZA_VERBAS_GRUPO G where G.BDCODVER = V.BDCODVER)",
        "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDNACIONALIDADE, BDCODFED) select coalesce(max(BDCODPAIS), 0) + 1, "
        "'Brasil', 'Brasileira', 105 from TPAIS having not exists (select 1 from TPAIS where BDCODFED = 105)",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB, BDCNPJSINTRAB) select coalesce(max(BDCODSINTRAB), 0) "
        "+ 1, 'Sindicato da Demonstração', '11.222.333/0001-81' from KRH_BASE_TSINDTRAB having not exists (select 1 "
        "from KRH_BASE_TSINDTRAB where BDDESCSINTRAB = 'Sindicato da Demonstração')",
        // Its night window, 22:00 to 05:00: a day schedule has no night hours.
        "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST, BDINIHORANOTST, BDFIMHORANOTST) select "
        "S.BDCODSINTRAB, 201901, 105, '1899-12-30 22:00:00', '1899-12-30 05:00:00' from KRH_BASE_TSINDTRAB S where "
        "S.BDDESCSINTRAB = 'Sindicato da Demonstração' and not exists (select 1 from KRH_BASE_TSINDTREF X where "
        "X.BDCODSINTRAB = S.BDCODSINTRAB)",
        "update KRH_BASE_TSINDTREF R set BDINIHORANOTST = '1899-12-30 22:00:00', BDFIMHORANOTST = '1899-12-30 05:00:00' "
        "where R.BDINIHORANOTST is null and R.BDFIMHORANOTST is null and exists (select 1 from KRH_BASE_TSINDTRAB S "
        "where S.BDCODSINTRAB = R.BDCODSINTRAB and S.BDDESCSINTRAB = 'Sindicato da Demonstração')",
        // The employees' link class (an employee, group 1) and FGTS category (101), their admission
        // as eSocial reports it, their country (Brazil) and their union.
        "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) select coalesce(max(BDCODCLA), 0) + 1, "
        "'Empregado', 1 from KRH_BASE_TCLASSE having not exists (select 1 from KRH_BASE_TCLASSE where BDGRUPOCLA = 1)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) select C.BDCODEMP, C.BDCODCOL, "
        "C.BDREFADMCOL, (select first 1 L.BDCODCLA from KRH_BASE_TCLASSE L where L.BDGRUPOCLA = 1 order by L.BDCODCLA) "
        "from KRH_EMP_TCOLCON C where C.BDCODEMP = " + E + " and C.BDCONTRCOL = 0 and C.BDREFADMCOL is not null "
        "and not exists (select 1 from KRH_EMP_TCOLCON_VINC V where V.BDCODEMP = C.BDCODEMP and V.BDCODCOL = C.BDCODCOL)",
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCONTRCOL, BDCATEGORIAESOCIAL, "
        "BDDATAOPCAOFGTSCOL) select C.BDCODEMP, C.BDCODCOL, C.BDREFADMCOL, 0, 101, C.BDDATAADMCOL from KRH_EMP_TCOLCON C "
        "where C.BDCODEMP = " + E + " and C.BDCONTRCOL = 0 and C.BDREFADMCOL is not null and not exists (select 1 from "
        "KRHF_EMP_TCOLCON_FGTSGPS F where F.BDCODEMP = C.BDCODEMP and F.BDCODCOL = C.BDCODCOL)",
        "update KRH_EMP_TCOLCON_CAD set BDLOGRCOL = 'R', BDENDCOL = 'Rua das Flores', BDNUMCOL = '100', "
        "BDBAICOL = 'Centro', BDCEPCOL = '01001000', BDCODCID = " + cidade + " where BDCODEMP = " + E +
            " and BDENDCOL is null",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOADMCOL, BDREGTRAB, BDNATUOCUPCOL, "
        "BDCODTIPOADMSOCIAL, BDCODTIPOCONTRATO) select C.BDCODEMP, C.BDCODCOL, C.BDREFADMCOL, 1, 0, 1, 1, 1 from "
        "KRH_EMP_TCOLCON C where C.BDCODEMP = " + E + " and C.BDCONTRCOL = 0 and not exists (select 1 from "
        "KRH_EMP_TCOL_ADM A where A.BDCODEMP = C.BDCODEMP and A.BDCODCOL = C.BDCODCOL)",
        "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCODPAIS, BDCODPAISNAS) select C.BDCODEMP, "
        "C.BDCODCOL, C.BDCONTRCOL, P.BDCODPAIS, P.BDCODPAIS from KRH_EMP_TCOLCON C join TPAIS P on (P.BDCODFED = 105) "
        "where C.BDCODEMP = " + E + " and C.BDCONTRCOL = 0 and not exists (select 1 from KRH_EMP_TCOL_HIST H where "
        "H.BDCODEMP = C.BDCODEMP and H.BDCODCOL = C.BDCODCOL)",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) select C.BDCODEMP, C.BDCODCOL, "
        "C.BDREFADMCOL, S.BDCODSINTRAB from KRH_EMP_TCOLCON C join KRH_BASE_TSINDTRAB S on (S.BDDESCSINTRAB = "
        "'Sindicato da Demonstração') where C.BDCODEMP = " + E + " and C.BDCONTRCOL = 0 and C.BDREFADMCOL is not null "
        "and not exists (select 1 from KRH_EMP_TCOL_VINC V where V.BDCODEMP = C.BDCODEMP and V.BDCODCOL = C.BDCODCOL)",
    };
}

// Rows for the report, with 0 for a null pointer or a dataset that is not open, so that a loader
// which left one closed does not break the printout. A 0 therefore does not tell an empty result
// from a dataset that was never opened.
int ESocialDemoLinhas(TClientDataSet* prDs) { return prDs && prDs->Active() ? prDs->RecordCount() : 0; }

// The constant exists for its initialiser: the call registers the step when the program's static
// objects are set up, with no explicit call elsewhere in this file. C++ does not fix the order of
// such initialisers between source files, so nothing here may count on another step being
// registered first. Neither callback captures anything; the second finds the first one's work
// through the database alone.
const bool kESocialDemoRegistrado = RegistraPassoDemo(
    "Dados do eSocial da empresa de demonstração",
    [](std::FILE* out) {
        // Handed to the company check by address and destroyed when the callback ends, whether by
        // return or by exception.
        TComponent dono;
        // (another company under the demonstration code raises: nothing of the demonstration is kept)
        if (!EmpresaDemoCadastrada(&dono)) return;
        // Executa_Script reports failure through the text it returns, and an empty text means
        // success, so the result has to be tested.
        const std::string erro = TDAOFactory::Executa_Script(ESocialDemoScript());
        // Raising here carries the database's message to the caller and keeps the success line
        // below from being printed after a failed script.
        if (!erro.empty()) throw Exception("Erro ao gravar os dados do eSocial da demonstração: " + erro);
        // Says "checked" rather than "written", because the same line appears when the statements
        // found everything already in place.
        std::fprintf(out, "Parâmetros, lotações, processo, responsável e software house do eSocial conferidos.\n");
    },
    [](std::FILE* out) {
        TComponent dono;
        // Starts as false so that an exception in the check below leaves the report with the same
        // answer as a company that is not there.
        bool demo = false;
        try {
            // Here an Exception only means there is nothing to report, so it is swallowed, whereas
            // the writing callback lets it through to stop the step. Only the framework's
            // Exception is caught; other types still leave the callback.
            demo = EmpresaDemoCadastrada(&dono);
        } catch (const Exception&) {
        }
        if (!demo) return;
        TEdit_Codigo_Search_QEV empresa;
        // The loaders take the company from a screen's edit field, so the report fills one in by
        // hand with the demonstration code instead of opening a form.
        empresa.SetText(IntToStr(EmpresaDemo));
        TComponentesTela tela;
        // The field is passed by address. It is declared before tela and so destroyed after it;
        // keep that order.
        tela.SetedEmpresa(&empresa);
        // The month as a single yyyymm number, taken apart below with / 100 for the year and % 100
        // for the month: 202403 gives 2024 and 3.
        const int ref = GetRefMicro();
        tela.SetRef(ref);
        // The date is derived from the same number as the month, so the two cannot disagree:
        // 202403 becomes 1 March 2024.
        tela.SetData(EncodeDate(ref / 100, ref % 100, 1));
        // The five events stay as named locals because their datasets are read again after the
        // loop, when the counts are printed.
        TeSocial_Empresa s1000;
        TESocial_Lotacoes s1020;
        TESocial_EstabObras s1005;
        TESocial_ProcAdmJud s1070;
        TESocialS2200_mirto s2200;
        // Pointers to the common base let one loop prepare events of different classes. An
        // exception from any of the loads leaves the callback before the print, so no partial
        // count appears.
        for (TESocial* e : std::vector<TESocial*>{&s1000, &s1020, &s1005, &s1070, &s2200}) {
            e->FComponentTela = &tela;
            e->CarregarDados();
        }
        // The arguments follow the placeholders by position, so a count added to the text needs
        // its argument at the same place. For 202403 the line opens with 03/2024, the month padded
        // to two digits. S-1000 supplies two of the counts, employer and responsible partner, and
        // the admission event the last two, workers and dependants.
        std::fprintf(out,
                     "eSocial em %02d/%d: %d empregador, %d responsável, %d lotação de tomador, %d estabelecimento, "
                     "%d processo, %d colaborador(es) para admissão com %d dependente(s).\n",
                     ref % 100, ref / 100, ESocialDemoLinhas(s1000.FClientEmpresa),
                     ESocialDemoLinhas(s1000.FClientResponsavel), ESocialDemoLinhas(s1020.FClientLotacoes),
                     ESocialDemoLinhas(s1005.FClientEstab), ESocialDemoLinhas(s1070.FClientProcessos),
                     ESocialDemoLinhas(s2200.FClientColaboradores), ESocialDemoLinhas(s2200.FClientDependentes));
    });

}  // namespace

}  // namespace ondrel
