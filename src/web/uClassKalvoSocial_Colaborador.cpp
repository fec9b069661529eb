/*
 * Builds the JSON records for employees and contributors that are sent to KALVO Social, from one
 * wide SELECT per run over the contract table and its satellite tables. AbreRegistros fixes the
 * row filter, looks up Brazil's country code and opens the query in FDAOColCon, whose current row
 * the other methods then read. For that row, the field lists say which keys go out, and the two
 * NotifyEvent methods convert stored codes to the receiver's codes or compute values with no
 * column of their own. The hooks around a write run helper uploads: union, schedule, bank and job
 * before the employee, images and allocation after. The contributor class reuses all of this and
 * changes the delete key, the class codes and adds a pay value.
 */
#include "web/uClassKalvoSocial_Colaborador.h"

#include <cstdio>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "web/uClassKalvoSocial_Alteracoes.h"
#include "web/uClassKalvoSocial_Cadastros.h"
#include "web/uClassKalvoSocial_Status.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// The kinds the employee's dependencies are queued under (see their classes).
constexpr int kColabTipoSemCodigo = 999;

// A row of KRH_EMP_TCOLCON's satellite table in force at month prRef.
std::string ColabUltima(const std::string& prTabela, const std::string& prAlias, const std::string& prRef) {
    // The inner select takes the greatest BDREFCOL not above prRef, so a change written in 202401
    // still counts in 202403 when nothing newer exists. With no such row the comparison is against
    // null, the left join finds nothing and the alias's columns come back null, but the employee
    // stays in the result. The text relies on the contract table having the alias c.
    return " left join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = c.BDCODEMP and " + prAlias +
           ".BDCODCOL = c.BDCODCOL and " + prAlias + ".BDREFCOL = (select max(X.BDREFCOL) from " + prTabela +
           " X where X.BDCODEMP = c.BDCODEMP and X.BDCODCOL = c.BDCODCOL and X.BDREFCOL <= " + prRef + "))";
}

// For tables joined by company and employee alone, with no month test. A table holding two rows
// for one employee would double that employee in the result, so a table with monthly rows belongs
// in ColabUltima instead.
std::string ColabJunta(const std::string& prTabela, const std::string& prAlias) {
    return " left join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = c.BDCODEMP and " + prAlias +
           ".BDCODCOL = c.BDCODCOL)";
}

// Accepts just these four spellings after trimming and upper-casing, so " true " and "s" count as
// true, while "SIM", "Y" or an empty text count as false.
bool ColabBooleano(const std::string& prTexto) {
    const std::string t = UpperCase(Trim(prTexto));
    return t == "TRUE" || t == "1" || t == "T" || t == "S";
}

// A telephone without its signs that is empty or only zeros is none.
bool ColabSemFone(const std::string& prFone) {
    // "(00) 0000-0000" is reduced to "0000000000", where no character other than 0 is found, so
    // the search gives npos. An empty text gives npos as well, which is why one test covers both
    // cases.
    const std::string d = TString_QEV::GetRetornaSoNumeros(prFone);
    return d.find_first_not_of('0') == std::string::npos;
}

// Translates a stored code through a small list of pairs, first match winning. A code not listed
// gives prOutro, so callers choose there what an unknown value is sent as.
std::string ColabTabela(int prValor, std::initializer_list<std::pair<int, const char*>> prTabela, const char* prOutro) {
    for (const auto& [v, t] : prTabela)
        if (v == prValor) return t;
    return prOutro;
}

}  // namespace

// " from ... where ..." of the employee SELECT (contract alias c).
static std::string ColabOrigem(bool prSomenteLeitura, const std::string& prFiltroColCon, const std::string& prFiltro,
                               int prRef) {
    // prRef is a month written as yyyymm. For 202402, the division gives 2024 and the remainder 2,
    // so ultimo falls on 29 February 2024 and fim becomes '02/29/2024'. A month part outside 1 to
    // 12 gives no valid date to encode.
    const std::string ref = IntToStr(prRef);
    const TDateTime ultimo = EndOfTheMonth(EncodeDate(prRef / 100, prRef % 100, 1));
    // Tables keyed by month compare with ref, while KRH_EMP_TCOL_VINCDIA is keyed by day and needs
    // this last day of the month as its limit.
    const std::string fim = QuotedStr(FormatDateTime("mm/dd/yyyy", ultimo));
    // Going through an integer makes an empty or non-numeric filter mean 0, and keeps anything but
    // a number out of the SQL text. Rows whose BDCONTRCOL is null are also read as 0, so they fall
    // on the employee side.
    const std::string contr = IntToStr(StrToIntDef(prFiltroColCon, 0));
    // The join with TEMPRESAS is an inner one, so employees of a company without a row there, or
    // whose BDKALVO flag is not true, drop out of the result altogether, unlike employees lacking
    // a satellite row.
    std::string onde = " where upper(EMP.BDKALVO) = 'TRUE' and coalesce(c.BDCONTRCOL, 0) = " + contr;
    // In read-only mode the rows are narrowed to those that already hold a KALVO id; a null id
    // counts as 0 and is left out.
    if (prSomenteLeitura) onde += " and coalesce(c.BDIDKALVO, 0) > 0";
    // The parentheses matter: without them an "or" inside prFiltro would escape the company and
    // contract conditions before it. The filter is placed in the text as it is, so it has to use
    // the aliases of this query, such as c.
    if (!Trim(prFiltro).empty()) onde += " and (" + prFiltro + ")";
    // the admission row is one per employee whatever month it was written in
    return " from KRH_EMP_TCOLCON c join TEMPRESAS EMP on (EMP.BDCODEMP = c.BDCODEMP)" +
           ColabUltima("KRH_EMP_TCOLCON_CAD", "CAD", ref) + ColabJunta("KRH_EMP_TCOLCON_DOC", "DOC") +
           ColabUltima("KRH_EMP_TCOLCON_FIS", "FIS", ref) + ColabJunta("KRH_EMP_TCOL_DOC", "TDOC") +
           ColabJunta("KRH_EMP_TCOL_FIS", "TFIS") + ColabUltima("KRH_EMP_TCOLCON_DOCREF", "DR", ref) +
           ColabUltima("KRHF_EMP_TCOLCON_FGTSGPS", "FG", ref) + ColabUltima("KRHF_EMP_TCOLCON_CALC", "CA", ref) +
           ColabJunta("KRH_EMP_TCOL_ADM", "AD") + ColabUltima("KRH_EMP_TCOL_ADMREF", "AR", ref) +
           ColabUltima("KRH_EMP_TCOL_VINC", "V", ref) + ColabUltima("KRH_EMP_TCOLCON_VINC", "CV", ref) +
           ColabUltima("KRHF_EMP_TCOLCON_BANCO", "BA", ref) + ColabUltima("KRHF_EMP_TCOL_CALC", "TC", ref) +
           ColabUltima("KRHF_EMP_TCOL_HIST", "HA", ref) + ColabJunta("KRH_EMP_TCOL_HIST", "HIST") +
           ColabJunta("KRH_EMP_TCOL_PARENT", "PAR") + ColabJunta("KRH_EMP_TCOLCON_PARTIDA", "PART") +
           ColabJunta("KRH_EMP_TCON_DOC", "TCD") + ColabJunta("KRH_EMP_TCOL_ADMPREL", "AP") +
           " left join KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = c.BDCODEMP and VD.BDCODCOL = c.BDCODCOL and "
           "VD.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOL_VINCDIA X where X.BDCODEMP = c.BDCODEMP and "
           "X.BDCODCOL = c.BDCODCOL and X.BDDATACOL <= " + fim + "))" +
           ColabJunta("KRH_EMP_TRESCISAO", "RESC") + ColabJunta("KRH_EMP_TCOLCON_IMG", "CIMG") + onde;
}

// Puts the column list in front of the joins from ColabOrigem. Both halves work from the same
// prRef, so the monthly satellites and the day-based subqueries describe the same point in time.
std::string Tjson_funcionario_contribuinte_php::GetSQLDados(bool prSomenteLeitura, bool prDadosIniciais,
                                                            const std::string& prFiltroColCon,
                                                            const std::string& prFiltro, int prRef) {
    // Must give the same last day as the calculation in ColabOrigem; otherwise the salary
    // subqueries here and the VD row there would be read as of different dates.
    const TDateTime ultimo = EndOfTheMonth(EncodeDate(prRef / 100, prRef % 100, 1));
    const std::string fim = QuotedStr(FormatDateTime("mm/dd/yyyy", ultimo));
    // The column names are a contract with the rest of the class: GetCamposJSON, Inteiro and Texto
    // look fields up by them, and a field not found is treated there like a null. For an initial
    // load BDIDKALVO is sent as a typed null, so the column still exists. Image columns return 1
    // or null instead of the picture, enough to know whether one is stored. The two salary
    // subqueries have no "first 1", so CondicaoSalarioVigente has to narrow them to a single row
    // per employee.
    return "select c.BDCODEMP, coalesce(EMP.BDCODWEB, c.BDCODEMP) BDCODEMPKALVO, coalesce(c.BDCONTRCOL, 0) BDCONTRCOL, "
           "c.BDCODCOL, " +
           std::string(prDadosIniciais ? "cast(null as integer)" : "c.BDIDKALVO") +
           " BDIDKALVO, c.BDNOMCOL, c.BDDATANASCCOL, c.BDDATACADCOL, c.BDDATAADMCOL, c.BDDATAADICCOL, c.BDCPFCOL, "
           "c.BDSTATUSQC, c.BDMATRICULA, c.BDCODCIDNASC, "
           "CAD.BDEMAILCOL, CAD.BDCEPCOL, CAD.BDLOGRCOL BDLOGRID, CAD.BDENDCOL, CAD.BDNUMCOL, CAD.BDCOMPLCOL, "
           "CAD.BDBAICOL, CAD.BDCODCID, CAD.BDDDDCOL, CAD.BDFONECOL, CAD.BDDDDCELCOL, CAD.BDCELCOL, CAD.BDGRAUINSTCOL, "
           "CAD.BDESTCIVCOL, CAD.BDSEXOCOL, CAD.BDDATACHEBRASILCOL, CAD.BDCASADOBR, CAD.BDFILHOSBR, CAD.BDCODPAISRES, "
           "DOC.BDRESERVISTACOL, DOC.BDTIPOCERTCIVILCOL, DOC.BDDATACERTCIVILCOL, DOC.BDTERMOCERTCIVILCOL, "
           "DOC.BDCARTORIOCERTCIVILCOL, DOC.BDLIVROCERTCIVILCOL, DOC.BDFOLHACERTCIVILCOL, DOC.BDCODCIDCERTCIVIL, "
           "DOC.BDREGPROF, FIS.BDNMSOCIAL, FIS.BDCORCOL, FIS.BDDEFCOL, FIS.BDDEFFIS, FIS.BDDEFVIS, FIS.BDDEFAUD, "
           "FIS.BDDEFMEN, FIS.BDDEFINT, FIS.BDREAB, FIS.BDCOTADEF, FIS.BDOBSDEFFISCOL, TDOC.BDTITELEICOL, "
           "TDOC.BDZONAELEICOL, TDOC.BDSECAOELEICOL, TDOC.BDDTPRIMCNH, TFIS.BDCABELOSCOL, TFIS.BDOLHOSCOL, "
           "TFIS.BDALTURACOL, TFIS.BDPESOCOL, TFIS.BDSINAISCOL, TFIS.BDTIPOSANGUECOL, DR.BDPISCOL, DR.BDDATAEMIPISCOL, "
           "DR.BDRGCOL, DR.BDORGEMIRGCOL, DR.BDDATAEMIRGCOL, DR.BDCODUFRG, DR.BDNUMRICCOL, DR.BDORGAORICCOL, "
           "DR.BDDATAEMIRICCOL, DR.BDNUMRNECOL, DR.BDORGAORNECOL, DR.BDDATAEMIRNECOL, DR.BDORGAOOCCOL, "
           "DR.BDDATAEMIOCCOL, DR.BDDATAVALOCCOL, DR.BDCTPSCOL, DR.BDSERIECTPSCOL, DR.BDDSERIECTPSCOL, "
           "DR.BDDATAEMICTPSCOL, DR.BDCODUF, DR.BDCNHCOL, DR.BDCATCNHCOL, DR.BDDATAEMICNH, DR.BDVENCCNHCOL, DR.BDUFCNH, "
           "FG.BDCTAFGTSCOL, FG.BDCATEGORIAESOCIAL, FG.BDOCORRENCIACOL, FG.BDREGPREV, FG.BDREGIMETRAB, "
           "CA.BDFORMAPAGTOCOL, CA.BDVALORPREVPRIVNCOL, CA.BDVALORPREVPRIV13COL, AD.BDTIPOADMCOL, AD.BDNATUOCUPCOL, "
           "AD.BDTRANSONUS, AD.BDSALINICOL, AD.BDDIASPRAZO1COL, AD.BDDATAFIMPRAZO1COL, AD.BDDIASPRAZO2COL, "
           "AD.BDDATAFIMPRAZO2COL, AD.BDDESCCONTSINCOL, AD.BDFICHAREGCOL, AD.BDLIVROREGCOL, AD.BDNROFOLHAREGCOL, "
           "AD.BDCNPJEMPANT, AD.BDFICHAREGANT, AD.BDCODTIPOCONTRATO, coalesce(V.BDCODSINTRAB, 0) BDCODSINTRAB, "
           "HIST.BDCODPAIS, HIST.BDCODPAISNAS, HIST.BDCONDICAOINGRESSO, HIST.BDDTAPOSENT, HIST.BDCODPOSTESTRCOL, "
           "HIST.BDNOMCIDESTRCOL BDNOMCIDESTRANGEIRO, PAR.BDNOMMAECOL, PAR.BDNOMPAICOL, PAR.BDNOMCONJCOL, "
           "PAR.BDCODCIDNASCCONJ, PAR.BDDATANASCCONJCOL, AR.BDSINDICALIZADOCOL, TC.BDTIPOCOL, TC.BDHORASMENSAISCOL, "
           "TC.BDHORASSEMANAISCOL, TC.BDHORASDIARIASCOL, TC.BDPERCINSALUBCOL, TC.BDINCIDINSALUBCOL, "
           "TC.BDPERCPERCULCOL, TC.BDINCIDPERICULCOL, TC.BDPERCNOTURNOCOL, TC.BDINCIDNOTURNOCOL, TC.BDCALCVALREFCOL, "
           "TC.BDCALCVALTRANSCOL, TC.BDREGIMEPARCIALCOL, TC.BDCARTAOVA, TC.BDCARTAOVR, TC.BDCARTAOVT, "
           "TC.BDPERCADISAL, TC.BDCALCADIANTACOL BDADIANTAMENTO, PART.BDSEGDESCOL, coalesce((select first 1 "
           "T.BDDATATRF from KRH_EMP_TTRANSCOL T where T.BDCODEMPDEST = c.BDCODEMP and T.BDCODCOLDEST = c.BDCODCOL "
           "order by T.BDDATATRF desc), PART.BDDATATRFCOL) BDDATATRFCOL, HA.BDOBSCOL, TCD.BDDATABAIXACOL, "
           "(select max(R.BDDTEFEITO) from KRH_EMP_TCOL_REINTEGRACAO R where R.BDCODEMP = c.BDCODEMP and "
           "R.BDCODCOL = c.BDCODCOL) BDDTEFEITO, AP.BDIDKALVO BDADMPRELIDKALVO, AP.BDCODCOL BDCODCOLPREL, "
           "(select first 1 P.BDDESCPAIS from TPAIS P where P.BDCODPAISKALVO = HIST.BDCODPAISNAS) BDDESCPAISNAS_K, "
           "CV.BDCODCLA, BA.BDCODBAN, BA.BDCODAG, BA.BDCTADEPCOL, BA.BDDIGCTADEPCOL, BA.BDTIPOCTACOL, "
           "BA.BDMODOPAGTOCOL, BA.BDCARTAOSALCOL, VD.BDCODPLAFUC, VD.BDCODTFUC, VD.BDCODQH, VD.BDCODPQUA, "
           "VD.BDREGJORTRAB, VD.BDTIPOJORNADA, VD.BDDESCTPJORNADA, RESC.BDDATARESCISAO BDDESLIGAMENTO, "
           "(select first 1 P.BDDESCPAIS from TPAIS P where P.BDCODPAISKALVO = CAD.BDCODPAISRES) BDDESCPAISRES_K, "
           "(select first 1 Q.BDDIASEMQH from KRH_BASE_TQH_DIAS Q where Q.BDCODPQUA = VD.BDCODPQUA and Q.BDCODQH = "
           "VD.BDCODQH and Q.BDTIPODSR = 1) BDDIADSR_K, "
           "(select first 1 QC.BDMENSAGEMQC from KRH_EMP_TCOLCON_QC QC where QC.BDCODEMP = c.BDCODEMP and "
           "QC.BDCODCOL = c.BDCODCOL order by QC.BDCODQC desc) BDMENSAGEMQC_K, "
           "(select first 1 QC.BDORIENTACAOQC from KRH_EMP_TCOLCON_QC QC where QC.BDCODEMP = c.BDCODEMP and "
           "QC.BDCODCOL = c.BDCODCOL order by QC.BDCODQC desc) BDORIENTACAOQC_K, "
           "(select first 1 A.BDRECIBO from KRH_ESOCIAL_TARQUIVO A where A.BDSTATUS = 2 and A.BDCODEMP = c.BDCODEMP "
           "and A.BDCODCOL = c.BDCODCOL and A.BDCODTIPO = iif(coalesce(c.BDCONTRCOL, 0) = 1 or CV.BDCODCLA = 5, 35, 24) "
           "order by A.BDDATARETORNO desc, A.BDHORARETORNO desc) BDRECIBO_K, "
           "(select first 1 A.BDDATARETORNO from KRH_ESOCIAL_TARQUIVO A where A.BDSTATUS = 2 and A.BDCODEMP = "
           "c.BDCODEMP and A.BDCODCOL = c.BDCODCOL and A.BDCODTIPO = iif(coalesce(c.BDCONTRCOL, 0) = 1 or CV.BDCODCLA "
           "= 5, 35, 24) order by A.BDDATARETORNO desc, A.BDHORARETORNO desc) BDDATARETORNO_K, "
           "(select D.BDDESCSALVAR from KRH_EMP_TCOLCON_CALCDIA D where D.BDCODEMP = c.BDCODEMP and "
           "D.BDCODCOL = c.BDCODCOL and " +
           TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("D", "c.BDCODEMP", "c.BDCODCOL", fim) + ") BDDESCSALVAR_K, "
           "(select D.BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA D where D.BDCODEMP = c.BDCODEMP and "
           "D.BDCODCOL = c.BDCODCOL and " +
           TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("D", "c.BDCODEMP", "c.BDCODCOL", fim) + ") BDSALBASECOL_K, "
           "(select count(*) from KRH_EMP_TCOLCON_CALCDIA D where D.BDCODEMP = c.BDCODEMP and D.BDCODCOL = c.BDCODCOL "
           "and D.BDDATACOL <= " + fim + ") BDTEMCALCDIA_K, "
           "iif(CIMG.BDFOTOCOL_IMG is null, null, 1) BDFOTOCOL_IMG, iif(CIMG.BDCPF_IMG is null, null, 1) BDCPF_IMG, "
           "iif(CIMG.BDRG_IMG is null, null, 1) BDRG_IMG, iif(CIMG.BDTITELEITOR_IMG is null, null, 1) BDTITELEITOR_IMG, "
           "iif(CIMG.BDPIS_IMG is null, null, 1) BDPIS_IMG, iif(CIMG.BDCTPS_IMG is null, null, 1) BDCTPS_IMG, "
           "iif(CIMG.BDCNH_IMG is null, null, 1) BDCNH_IMG"
           + ColabOrigem(prSomenteLeitura, prFiltroColCon, prFiltro, prRef) + " order by c.BDCODEMP, c.BDCODCOL";
}

// ---- employees

TClassKalvoSocial_Colaborador::TClassKalvoSocial_Colaborador(TComponent* AOwner)
    : TClassKalvoSocial_Colaborador(AOwner, kCodigoTipo, "Colaboradores") {}

// Shared by both public classes, which differ in the type code and description they pass in. The
// helpers get this object as their owner and are reused for every row, so whatever the write hooks
// set on them stays until it is set again.
TClassKalvoSocial_Colaborador::TClassKalvoSocial_Colaborador(TComponent* AOwner, int prCodigoTipo,
                                                             const std::string& prDescricao)
    : TClassKalvoSocial(AOwner, prCodigoTipo, prDescricao, "json_funcionario_contribuinte.php"),
      FDAOColCon(TRH_COLCONMGR::CreateMgr(this, false, false)),
      FClassKalvoSocialSind(new TClassKalvoSocial_Sindicato(this)),
      FClassKalvoSocialHorario(new TClassKalvoSocial_QuadroHorario(this)),
      FClassKalvoSocialFuncao(new TClassKalvoSocial_Funcao(this)),
      FClassKalvoSocialBancoAgenciaVinculo(new TClassKalvoSocial_BancoAgenciaVinculo(this)),
      FClassKalvoSocialImagens(new TClassKalvoSocial_Imagens_Col(this)),
      FClassKalvoSocialAlocacao(new TClassKalvoSocial_DadoTomador(this)) {}

// Writing goes to one endpoint for both kinds of person, where the "tipo" key carries BDCONTRCOL.
// The other operations have an endpoint for each kind, and any filter other than "1", an empty one
// included, selects the employee's.
std::string TClassKalvoSocial_Colaborador::GetJSonName(TTypeNotifyKalvoSocial prTipo) const {
    if (prTipo == tnkalvoGravacao) return "json_funcionario_contribuinte.php";
    return FiltroColCon() != "1" ? "json_funcionario.php" : "json_contribuinte.php";
}

// The helpers queue records of their own, so the origin is handed on to all six; otherwise an
// upload started from this class would carry mixed origins.
void TClassKalvoSocial_Colaborador::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    for (TClassKalvoSocial* u : std::initializer_list<TClassKalvoSocial*>{
             FClassKalvoSocialSind, FClassKalvoSocialHorario, FClassKalvoSocialFuncao,
             FClassKalvoSocialBancoAgenciaVinculo, FClassKalvoSocialImagens, FClassKalvoSocialAlocacao})
        u->SetOrigem(prOrigem);
}

// Hands the setting to the five helpers listed, after the base class has taken it, so that their
// uploads follow the same mode as the employee's.
void TClassKalvoSocial_Colaborador::SetEnvioImediato(bool prValor) {
    TClassKalvoSocial::SetEnvioImediato(prValor);
    for (TClassKalvoSocial* u : std::initializer_list<TClassKalvoSocial*>{
             FClassKalvoSocialSind, FClassKalvoSocialHorario, FClassKalvoSocialFuncao,
             FClassKalvoSocialBancoAgenciaVinculo, FClassKalvoSocialImagens})
        u->SetEnvioImediato(prValor);
}

// Finds the employee code to work on. A code typed in the field wins and is remembered; with the
// field blank, the remembered code is used, and failing that the highest code of the company for
// this contract kind. Without a field at all the result is 0.
int TClassKalvoSocial_Colaborador::GetCodColAtu() {
    if (!CodigoColaborador) return 0;
    if (CodigoColaborador->ValorInformado()) return FCodColAtu = CodigoColaborador->ValorInteger();
    // Zero stands for "not known yet", so a company without employees is queried again on each
    // call, while a code once found is returned without another query.
    if (FCodColAtu == 0) {
        TSQLMGRDoPool q;
        q->CommandText("select MAX(BDCODCOL) BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " +
                           IntToStr(FCodEmp ? FCodEmp->ValorInteger() : 0) +
                           " and COALESCE(BDCONTRCOL,0) = " + IntToStr(StrToIntDef(FiltroColCon(), 0)),
                       0);
        // MAX over no rows still returns one row holding null, so testing IsEmpty alone would not
        // catch a company with no employees.
        FCodColAtu = q->IsEmpty() || q->FN("BDCODCOL").IsNull() ? 0 : q->FN("BDCODCOL").AsInteger();
    }
    return FCodColAtu;
}

// Decides which rows a run covers. With no company field attached, the caller has set FFiltroSQL,
// as this class does for its own helpers. With one, the filter comes from the selected companies,
// narrowed to one employee if there is an employee field.
std::string TClassKalvoSocial_Colaborador::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FCodEmp->GetSQLMultiSelectString("c.BDCODEMP");
    // An empty company condition is returned as it is, without the employee part, because an
    // employee code means nothing without its company. ColabOrigem then adds no filter, and the
    // run covers all companies flagged for KALVO.
    if (!f.empty() && CodigoColaborador) f += " and c.BDCODCOL = " + IntToStr(GetCodColAtu());
    return f;
}

// Uses FFiltroAtual rather than asking for the filter again, so AbreRegistros must have filled it
// first; called earlier, this would build the SQL with an old or empty filter.
std::string TClassKalvoSocial_Colaborador::GetSQLRegistros() const {
    return Tjson_funcionario_contribuinte_php::GetSQLDados(FSomenteLeitura, FDadosIniciais, FiltroColCon(),
                                                           FFiltroAtual, GetRefMicro());
}

// The order here counts: the filter goes into the SQL text, and the country code must be known
// before the first row is converted. The returned dataset is the one behind FDAOColCon, so moving
// through it also moves what Inteiro, Texto and the NotifyEvent methods see.
TClientDataSet& TClassKalvoSocial_Colaborador::AbreRegistros() {
    FFiltroAtual = GetFiltroSelecao();
    {
        // The block ends the life of this pooled query before the main statement is opened.
        TSQLMGRDoPool q;
        q->CommandText("select first 1 BDCODPAISKALVO from TPAIS where (UPPER(BDDESCPAIS) = 'BRASIL') or "
                       "(UPPER(BDDESCPAIS) = 'BRAZIL')",
                       0);
        // Stays 0 when neither spelling is found in TPAIS; a person without a country is then sent
        // with country "0" by NotifyEventKalvoSocialItem.
        FCodPaisBrasil = q->IsEmpty() || q->FN("BDCODPAISKALVO").IsNull() ? 0 : q->FN("BDCODPAISKALVO").AsInteger();
    }
    const std::string sql = GetSQLRegistros();
    // Leaves the final SQL in a file named after the contract kind, for example
    // ColConKALVOSocial1.sql for filter "1", so a run's query can be read or repeated by hand. It
    // is written before the query opens, so the text is there even if opening fails.
    SalvaTextoArquivoProjeto("ColConKALVOSocial" + FiltroColCon() + ".sql", sql);
    FDAOColCon->CommandText(sql, 0);
    return *FDAOColCon->GetInstanceFactory();
}

// Each pair gives the column to read and the JSON key to write. The key is also what
// NotifyEventKalvoSocialItem compares to choose a conversion, so renaming one here without
// changing it there would send the raw database code. The key for the admission date comes from
// GetDataAdmJSonProperty instead of being fixed.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Colaborador::GetCamposJSON() const {
    std::vector<TCampoJSON> r = {
        {"BDCONTRCOL", "tipo"},
        {"BDCODEMPKALVO", "empresaId"},
        {"BDCODCOL", "funcionarioId"},
        {"BDIDKALVO", "funcionarioContribuinteId"},
        {"BDNOMCOL", "nome"},
        {"BDEMAILCOL", "email"},
        {"BDCEPCOL", "enderecoCep"},
        {"BDLOGRID", "enderecoLogradouroId"},
        {"BDENDCOL", "endereco"},
        {"BDNUMCOL", "enderecoNumero"},
        {"BDCOMPLCOL", "enderecoComplemento"},
        {"BDBAICOL", "enderecoBairro"},
        {"BDCODCID", "enderecoCidadeId"},
        {"BDDDDCOL", "dddTelefone"},
        {"BDFONECOL", "telefone"},
        {"BDDDDCELCOL", "dddCelular"},
        {"BDCELCOL", "celular"},
        {"BDTIPOSANGUECOL", "tipoSanguineoId"},
        {"BDCORCOL", "etniaId"},
        {"BDCABELOSCOL", "cabeloCorId"},
        {"BDOLHOSCOL", "olhoCorId"},
        {"BDSEXOCOL", "sexo"},
        {"BDCOTADEF", "deficienciaCota"},
        {"BDDEFFIS", "deficienciaFisica"},
        {"BDDEFAUD", "deficienciaAuditiva"},
        {"BDDEFVIS", "deficienciaVisual"},
        {"BDDEFINT", "deficienciaIntelectual"},
        {"BDDEFMEN", "deficienciaMental"},
        {"BDREAB", "deficienciaReabilitado"},
        {"BDOBSDEFFISCOL", "deficienciaObservacao"},
        {"BDALTURACOL", "altura"},
        {"BDPESOCOL", "peso"},
        {"BDSINAISCOL", "sinaisCorpo"},
        {"BDCODPAIS", "paisNascimentoId"},
        {"BDCODCIDNASC", "nascimentoCidadeId"},
        {"BDESTCIVCOL", "estadoCivilId"},
        {"BDDATANASCCOL", "dataNascimento"},
        {"BDGRAUINSTCOL", "grauInstrucaoId"},
        {"BDCODPAISNAS", "paisNacionalidadeId"},
        {"BDDATACHEBRASILCOL", "estrangeiroDataChegadaBrasil"},
        {"BDCASADOBR", "estrangeiroCasadoComBrasileiro"},
        {"BDFILHOSBR", "estrangeiroComFilhoBrasileiro"},
        {"BDNUMRNECOL", "rneNumero"},
        {"BDORGAORNECOL", "rneOrgaoEmissor"},
        {"BDDATAEMIRNECOL", "rneEmissao"},
        {"BDCONDICAOINGRESSO", "estrangeiroCondicaoIngresso"},
        {"BDDATAADMCOL", GetDataAdmJSonProperty()},
        {"BDDATACADCOL", "cadastroData"},
        {"BDTIPOADMCOL", "admissaoTipoId"},
        {"BDCODTIPOCONTRATO", "contratoTipoId"},
        {"BDNATUOCUPCOL", "ocupacaoNaturezaId"},
        {"BDCNPJEMPANT", "cnpjEmpresaAnterior"},
        {"BDTRANSONUS", "transferenciaOnus"},
        {"BDDATATRFCOL", "transferenciaData"},
        {"BDDATAADICCOL", "adicionalTempoServicoInicio"},
        {"BDDTAPOSENT", "aposentadoriaData"},
        {"BDDesligamento", "desligamentoData"},
        {"BDCPFCOL", "cpf"},
        {"BDRGCOL", "rg"},
        {"BDORGEMIRGCOL", "rgOrgaoEmissor"},
        {"BDDATAEMIRGCOL", "rgEmissao"},
        {"BDCODUFRG", "rgUf"},
        {"BDTITELEICOL", "tituloEleitor"},
        {"BDZONAELEICOL", "tituloEleitorZona"},
        {"BDSECAOELEICOL", "tituloEleitorSecao"},
        {"BDPISCOL", "pisNumero"},
        {"BDDATAEMIPISCOL", "pisEmissao"},
        {"BDRESERVISTACOL", "certificadoReservista"},
        {"BDTIPOCERTCIVILCOL", "registroCivilId"},
        {"BDTERMOCERTCIVILCOL", "registroCivilTermoMatricula"},
        {"BDCARTORIOCERTCIVILCOL", "registroCivilCartorio"},
        {"BDLIVROCERTCIVILCOL", "registroCivilLivro"},
        {"BDFOLHACERTCIVILCOL", "registroCivilFolha"},
        {"BDCODCIDCERTCIVIL", "registroCivilCidadeId"},
        {"BDDATACERTCIVILCOL", "registroCivilEmissao"},
        {"BDCTPSCOL", "carteiraTrabalho"},
        {"BDSERIECTPSCOL", "carteiraTrabalhoSerie"},
        {"BDDSERIECTPSCOL", "carteiraTrabalhoSerieDigito"},
        {"BDDATAEMICTPSCOL", "carteiraTrabalhoEmissao"},
        {"BDCODUF", "carteiraTrabalhoUf"},
        {"BDCNHCOL", "cnh"},
        {"BDUFCNH", "cnhUf"},
        {"BDCATCNHCOL", "cnhCategoria"},
        {"BDDATAEMICNH", "cnhEmissao"},
        {"BDVENCCNHCOL", "cnhVencimento"},
        {"BDDTPRIMCNH", "cnhPrimeiraHabilitacao"},
        {"BDNUMRICCOL", "ricNumero"},
        {"BDORGAORICCOL", "ricOrgaoEmissor"},
        {"BDDATAEMIRICCOL", "ricEmissao"},
        {"BDNOMMAECOL", "maeNome"},
        {"BDNOMPAICOL", "paiNome"},
        {"BDNOMCONJCOL", "conjugeNome"},
        {"BDCODCIDNASCCONJ", "conjugeNascimentoCidadeId"},
        {"BDDATANASCCONJCOL", "conjugeNascimentoData"},
        {"BDNMSOCIAL", "nomeSocial"},
        {"BDCATEGORIAESOCIAL", "categoriaeSocialId"},
        {"BDOCORRENCIACOL", "fgtsOcorrenciaId"},
        {"BDCTAFGTSCOL", "fgtsConta"},
        {"BDREGPREV", "regimePrevidenciario"},
        {"BDREGIMETRAB", "regimeTrabalhistaId"},
        {"BDCODSINTRAB", "sindicatoId"},
        {"BDSINDICALIZADOCOL", "sindicalizado"},
        {"BDCODCLA", "classeId"},
        {"BDFICHAREGCOL", "fichaRegistro"},
        {"BDLIVROREGCOL", "livro"},
        {"BDNROFOLHAREGCOL", "folha"},
        {"BDREGPROF", "ocNumero"},
        {"BDORGAOOCCOL", "ocOrgaoEmissor"},
        {"BDDATAEMIOCCOL", "ocEmissao"},
        {"BDDATAVALOCCOL", "ocValidade"},
        {"BDFORMAPAGTOCOL", "formaPagamento"},
        {"BDTIPOCOL", "funcionarioTipoId"},
        {"BDSALINICOL", "salarioInicial"},
        {"BDHORASMENSAISCOL", "horaMensal"},
        {"BDHORASSEMANAISCOL", "horaSemanal"},
        {"BDHORASDIARIASCOL", "horaDiaria"},
        {"BDPERCINSALUBCOL", "insalubridadeAdicional"},
        {"BDINCIDINSALUBCOL", "insalubridadeIncidenciaId"},
        {"BDPERCPERCULCOL", "periculosidadeAdicional"},
        {"BDINCIDPERICULCOL", "periculosidadeIncidenciaId"},
        {"BDPERCNOTURNOCOL", "noturnoAdicional"},
        {"BDINCIDNOTURNOCOL", "noturnoIncidenciaId"},
        {"BDVALORPREVPRIVNCOL", "valorPrevidenciaPrivada"},
        {"BDVALORPREVPRIV13COL", "valorPrevidenciaPrivada13"},
        {"BDDIASPRAZO1COL", "prazoExperiencia"},
        {"BDDATAFIMPRAZO1COL", "prazoExperienciaFim"},
        {"BDDIASPRAZO2COL", "prazoExperienciaProrrogacao"},
        {"BDDATAFIMPRAZO2COL", "prazoExperienciaProrrogacaoFim"},
        {"BDCODBAN", "bancoId"},
        {"BDCODAG", "bancoContaAgencia"},
        {"BDCTADEPCOL", "bancoConta"},
        {"BDDIGCTADEPCOL", "bancoContaDigito"},
        {"BDTIPOCTACOL", "bancoContaTipoId"},
        {"BDMODOPAGTOCOL", "bancoModoPagamento"},
        {"BDCARTAOSALCOL", "cartaoSalario"},
        {"BDCALCVALREFCOL", "recebeValeRefeicao"},
        {"BDCALCVALTRANSCOL", "recebeValeTransporte"},
        {"BDDESCCONTSINCOL", "contribuicaoSindical"},
        {"BDREGIMEPARCIALCOL", "regimeTempoParcial"},
        {"BDSEGDESCOL", "beneficioDesemprego"},
        {"BDOBSCOL", "observacao"},
        {"BDCODQH", "quadroHorarioId"},
        {"BDCODTFUC", "cargoId"},
        {"BDADIANTAMENTO", "recebeAdiantamento"},
        {"BDREGJORTRAB", "regimeJornadaTrabalhoId"},
        {"BDTIPOJORNADA", "tipoJornada"},
        {"BDSTATUSQC", "qualificacaoStatus"},
        {"BDDATABAIXACOL", "baixaData"},
        {"BDCARTAOVA", "cartaoVA"},
        {"BDCARTAOVR", "cartaoVR"},
        {"BDCARTAOVT", "cartaoVT"},
        {"BDPERCADISAL", "percentualAdiantamento"},
        {"BDADMPRELIDKALVO", "idAdmissaoPreliminar"},
        {"BDCODCOLPREL", "vIdAdmissaoPreliminar"},
        {"BDFICHAREGANT", "matriculaAnterior"},
        {"BDTEMPORESIDENCIA", "estrangeiroTipoResidencia"},
        {"BDDEFCOL", "ehDeficiente"},
        {"bdMATRICULA", "matriculaeSocial"},
        {"BDDESCTPJORNADA", "tipoJornadaDescricao"},
        {"BDDTEFEITO", "dataReintegracao"},
    };
    return r;
}

// A delete needs no more than the identity of the record. Neither key has a conversion in
// NotifyEventKalvoSocialItem, so both codes are left as the columns hold them.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Colaborador::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioId"}};
}

// Keys whose value is computed or taken from several columns; NotifyEventKalvoSocialOutros answers
// them by name. The order is relied on: TClassKalvoSocial_Contribuinte inserts its own key by
// position, so adding or removing an entry before "fotoNome" shifts it.
std::vector<std::string> TClassKalvoSocial_Colaborador::GetCamposOutros() const {
    return {"percentualComissao",        "estrangeiroEnderecoPaisId", "estrangeiroEndereco",
            "estrangeiroEnderecoNumero", "estrangeiroComplemento",    "estrangeiroEnderecoBairro",
            "estrangeiroEnderecoCidade", "estrangeiroEnderecoCodPostal", "descansoSemanalId",
            "qualificacaoMensagem",      "qualificacaoOrientacao",    "numeroRecibo",
            "dataIntegracao",            "fotoNome",                  "nomeImagemCPF",
            "nomeImagemRG",              "nomeImagemTituloEleitor",   "nomeImagemPis",
            "nomeImagemCTPS",            "nomeImagemCNH"};
}

TDAOFactory& TClassKalvoSocial_Colaborador::GetMgrRegistros() { return *FDAOColCon; }

// A missing column, a null and a stored 0 all give 0, which the write hooks take as "no such
// dependency". Where null and 0 must be told apart, the callers test the field itself.
int TClassKalvoSocial_Colaborador::Inteiro(const char* prCampo) {
    TField* f = FDAOColCon->FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The text counterpart of Inteiro: a missing column or a null gives an empty string, so the result
// can be joined into messages and keys without a test.
std::string TClassKalvoSocial_Colaborador::Texto(const char* prCampo) {
    TField* f = FDAOColCon->FindField(prCampo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// Works on a country's name, not its code. The column passed in chooses the question:
// BDDESCPAISRES_K asks about residence, BDDESCPAISNAS_K about nationality. An unknown country,
// where the lookup gave null, counts as not foreign, so such a person keeps the Brazilian address
// fields.
bool TClassKalvoSocial_Colaborador::Estrangeiro(const char* prCampoDescricao) {
    TField* f = FDAOColCon->FindField(prCampoDescricao);
    if (!f || f->IsNull()) return false;
    const std::string d = UpperCase(Trim(f->AsString()));
    return d != "BRASIL" && d != "BRAZIL";
}

// Checks the current row before a write and returns false to hold it back, with the reason added
// to the error list. Other operations pass unchecked, as does an empty dataset, which has no row
// to read. A name made of spaces counts as missing.
bool TClassKalvoSocial_Colaborador::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao || FDAOColCon->Eof()) return true;
    if (!Trim(Texto("BDNOMCOL")).empty()) return true;
    AddErro("[" + GetDescricao() + "] Nome não informado: Empresa " + Texto("BDCODEMP") + ", " +
            (FiltroColCon() == "1" ? "Contribuinte " : "Colaborador ") + Texto("BDCODCOL") +
            ". Registro não será enviado para o KALVO Social");
    return false;
}

// Queues what the employee's record refers to by code, ahead of the record itself: union,
// schedule, bank branch and job. Each helper is given its filter and batch flag before
// GravaTabelaKalvoSocial is called, since that call works from them. An initial load skips all of
// this.
void TClassKalvoSocial_Colaborador::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais) return;
    const int emp = Inteiro("BDCODEMP"), col = Inteiro("BDCODCOL");
    const std::string e = IntToStr(emp);
    // a dependency already in this batch (an earlier employee's) is not read again
    if (const int sind = Inteiro("BDCODSINTRAB"); sind != 0 && !JaNoLote(16, "SIND." + IntToStr(sind) + "." + e)) {
        // Union 12 of company 3 gives the batch key "SIND.12.3", with the union before the
        // company; the other three keys start with the company. A key spelled differently from the
        // one queued would not be recognised, and the union would be read again for every
        // employee.
        FClassKalvoSocialSind->FFiltroSQL = "SIND.BDCODSINTRAB = " + IntToStr(sind) + " and EMP.BDCODEMP = " + e;
        FClassKalvoSocialSind->FEnvioEmLote = true;
        FClassKalvoSocialSind->GravaTabelaKalvoSocial();
    }
    // A schedule is identified by plan and number together, so if either is 0 there is nothing to
    // send.
    const int plano = Inteiro("BDCODPQUA"), qh = Inteiro("BDCODQH");
    if (plano != 0 && qh != 0 && !JaNoLote(kColabTipoSemCodigo, "QH." + e + "." + IntToStr(plano) + "." + IntToStr(qh))) {
        FClassKalvoSocialHorario->FFiltroSQL =
            "BDCODPQUA = " + IntToStr(plano) + " and BDCODQH = " + IntToStr(qh) + " and BDCODEMP = " + e;
        FClassKalvoSocialHorario->FCodEmp = FCodEmp;
        FClassKalvoSocialHorario->Plano_Manual = emp;
        FClassKalvoSocialHorario->FEnvioEmLote = true;
        FClassKalvoSocialHorario->GravaTabelaKalvoSocial();
    }
    const int ban = Inteiro("BDCODBAN"), ag = Inteiro("BDCODAG");
    // The batch key names the company, bank and branch but not the employee, while the filter
    // below starts from the employee. The first employee at a branch therefore triggers the
    // upload, and later ones in the same batch skip it.
    if (ban != 0 && ag != 0 &&
        !JaNoLote(kColabTipoSemCodigo, "BANCOAG." + e + "." + IntToStr(ban) + "." + IntToStr(ag))) {
        FClassKalvoSocialBancoAgenciaVinculo->FFiltroSQL = "COL.BDCODEMP = " + e + " and COL.BDCODCOL = " + IntToStr(col);
        FClassKalvoSocialBancoAgenciaVinculo->FEnvioEmLote = true;
        FClassKalvoSocialBancoAgenciaVinculo->GravaTabelaKalvoSocial();
    }
    const int plaFuc = Inteiro("BDCODPLAFUC"), fuc = Inteiro("BDCODTFUC");
    if (plaFuc != 0 && fuc != 0 &&
        !JaNoLote(kColabTipoSemCodigo, "FUNCAO." + e + "." + IntToStr(plaFuc) + "." + IntToStr(fuc))) {
        // This helper is steered by the fields set here instead of an SQL filter: company, plan
        // and job code of the current row. All of them must be set again for each employee,
        // because the helper object keeps the previous values.
        FClassKalvoSocialFuncao->FCodEmp = FCodEmp;
        FClassKalvoSocialFuncao->FCodEmpresa = emp;
        FClassKalvoSocialFuncao->FCodPlano_Manual = plaFuc;
        FClassKalvoSocialFuncao->FCodFuc_Manual = fuc;
        FClassKalvoSocialFuncao->FEnvioEmLote = true;
        FClassKalvoSocialFuncao->GravaTabelaKalvoSocial();
    }
}

// Runs after the employee's own record, since images and allocation belong to a person who must be
// known first. Images are sent in an initial load too; the allocation is not.
void TClassKalvoSocial_Colaborador::OnAfterExecuteGravacaoRegistro() {
    // One statement text per upload, the employee's codes its only literals: the connection runs
    // every employee's read through one prepared form.
    const std::string e = Texto("BDCODEMP"), c = Texto("BDCODCOL");
    // The images helper is told whether this is an initial load and which contract kind it serves,
    // because it is one object shared by all rows and modes.
    FClassKalvoSocialImagens->FDadosIniciais = FDadosIniciais;
    FClassKalvoSocialImagens->FiltroColCon = FiltroColCon();
    FClassKalvoSocialImagens->FFiltroSQL = "BDCODEMP = " + e + " and BDCODCOL = " + c;
    FClassKalvoSocialImagens->FEnvioEmLote = true;
    FClassKalvoSocialImagens->GravaTabelaKalvoSocial();
    if (FDadosIniciais) return;
    // At this point the run is known not to be an initial load, so the helper's flag is cleared in
    // case it was left set.
    FClassKalvoSocialAlocacao->FDadosIniciais = false;
    FClassKalvoSocialAlocacao->FFiltroSQL = "PREP.BDCODEMP = " + e + " and PREP.BDCODCOL = " + c;
    FClassKalvoSocialAlocacao->FEnvioEmLote = true;
    FClassKalvoSocialAlocacao->GravaTabelaKalvoSocial();
}

// Builds the key that identifies the person's record, such as "COL.3.9001.57" for employee 57 of
// company 3 with KALVO id 9001, or "CONTR." in front for a contributor. When the id is not to be
// used, in an initial load or without the column, "%" takes its place: "COL.3.%.57".
std::string TClassKalvoSocial_Colaborador::GetChaveIndArq() {
    const std::string prefixo = FiltroColCon() == "1" ? "CONTR." : "COL.";
    if (FDadosIniciais || !FDAOColCon->FindField("BDIDKALVO"))
        return prefixo + Texto("BDCODEMP") + ".%." + Texto("BDCODCOL");
    return prefixo + Texto("BDCODEMP") + "." + Texto("BDIDKALVO") + "." + Texto("BDCODCOL");
}

// Gives the file name for an image key, or an empty text if the key is not an image or no picture
// is stored. With personalisation code 1, company 3, employee 57 and id 9001, the CPF image is
// named "CPF_000001_000003_000057_009001.jpg".
std::string TClassKalvoSocial_Colaborador::GetNomeArqImagem(const std::string& prChave) {
    // Ties each JSON key to the flag column of the SELECT and the file prefix. The keys have to
    // match those in GetCamposOutros letter for letter.
    static const std::pair<const char*, std::pair<const char*, const char*>> kImagens[] = {
        {"fotoNome", {"BDFOTOCOL_IMG", "COL_"}},          {"nomeImagemCPF", {"BDCPF_IMG", "CPF_"}},
        {"nomeImagemRG", {"BDRG_IMG", "RG_"}},            {"nomeImagemTituloEleitor", {"BDTITELEITOR_IMG", "TIT_"}},
        {"nomeImagemPis", {"BDPIS_IMG", "PIS_"}},         {"nomeImagemCTPS", {"BDCTPS_IMG", "CTPS_"}},
        {"nomeImagemCNH", {"BDCNH_IMG", "CNH_"}}};
    for (const auto& [chave, im] : kImagens) {
        if (prChave != chave) continue;
        TField* f = FDAOColCon->FindField(im.first);
        if (!f || f->IsNull()) return "";
        // Six digits is a minimum width, so larger codes lengthen the name instead of being cut.
        // Even with four numbers of eleven characters and the longest prefix, the name takes 57
        // bytes with its terminator, well within the buffer.
        char b[96];
        std::snprintf(b, sizeof b, "%s%06d_%06d_%06d_%06d.jpg", im.second, WP_PERSONALIZACAO_CODIGO, Inteiro("BDCODEMP"),
                      Inteiro("BDCODCOL"), Inteiro("BDIDKALVO"));
        return b;
    }
    return "";
}

// Converts one column's value for its JSON key. Returning true means prTexto holds the text to
// send; returning false means this method has set nothing and the value keeps its ordinary form.
// The tests are on the key, and the first that matches decides.
bool TClassKalvoSocial_Colaborador::NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave,
                                                               std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    TField* f = FDAOColCon->FindField(prColuna);
    const bool nulo = !f || f->IsNull();
    // Null, text that is not a number and a real 0 all give v = 0. The conversions below that must
    // treat null apart look at nulo as well.
    const int v = nulo ? 0 : StrToIntDef(Trim(f->AsString()), 0);
    static const char* const kBool[] = {"deficienciaCota", "deficienciaFisica", "deficienciaAuditiva",
                                        "deficienciaVisual", "deficienciaIntelectual", "deficienciaMental",
                                        "deficienciaReabilitado", "sinaisCorpo", "recebeValeRefeicao",
                                        "recebeValeTransporte", "contribuicaoSindical", "regimeTempoParcial",
                                        "sindicalizado", "estrangeiroCasadoComBrasileiro",
                                        "estrangeiroComFilhoBrasileiro", "beneficioDesemprego", "transferenciaOnus",
                                        "ehDeficiente"};
    // These keys are answered before the test for deletion, so they are converted for every
    // operation. A null or missing column is sent as "0", not left out.
    for (const char* b : kBool)
        if (prChave == b) {
            prTexto = !nulo && ColabBooleano(f->AsString()) ? "1" : "0";
            return true;
        }
    if (prTipo == tnkalvoExclusao) return false;
    // A stored 0 is sent as type 1, while a null is left alone, and so is any other number.
    if (prChave == "contratoTipoId") {
        if (!nulo && v == 0) prTexto = "1";
        return !nulo && v == 0;
    }
    if (prChave == "observacao" || prChave == "deficienciaObservacao") {
        if (nulo) return false;
        // Tabs are replaced before trimming, so a tab at either end survives as its replacement
        // text, while plain spaces there are removed.
        prTexto = Trim(StringReplace(f->AsString(), "\t", "&nbsp", {rfReplaceAll}));
        return true;
    }
    // A country that is null or 0 is taken to be Brazil, using the code AbreRegistros looked up;
    // any other code goes out unchanged.
    if (prChave == "paisNascimentoId" || prChave == "paisNacionalidadeId") {
        if (!nulo && v != 0) return false;
        prTexto = IntToStr(FCodPaisBrasil);
        return true;
    }
    if (prChave == "dddTelefone" || prChave == "telefone" || prChave == "dddCelular" || prChave == "celular") {
        // Area code and number are judged together by the number. With area code 11 and telephone
        // "0000-0000", both keys are sent empty, so no area code goes out alone.
        const bool fixo = prChave == "dddTelefone" || prChave == "telefone";
        if (!ColabSemFone(Texto(fixo ? "BDFONECOL" : "BDCELCOL"))) return false;
        prTexto = "";
        return true;
    }
    if (prChave == "bancoModoPagamento") {
        if (nulo) return false;
        // Codes 1 and 2 have swapped meanings on the two sides; any other number passes unchanged.
        prTexto = v == 1 ? "2" : v == 2 ? "1" : IntToStr(v);
        return true;
    }
    if (prChave == "admissaoTipoId") {
        // Codes 1 to 7 become 0 to 6, so 3 is sent as "2". Null, 0 and anything above 7 become
        // "9".
        prTexto = v < 1 || v > 7 ? "9" : IntToStr(v - 1);
        return true;
    }
    // The address keys of a person living abroad are sent empty here, because
    // NotifyEventKalvoSocialOutros sends that address under the "estrangeiro" keys. The bare key
    // "endereco" is kept out of this branch, which ends in return false, and has its own test
    // below.
    if (prChave.rfind("endereco", 0) == 0 && prChave != "endereco" + std::string()) {
        static const char* const kEnd[] = {"enderecoCep", "enderecoLogradouroId", "enderecoNumero",
                                           "enderecoComplemento", "enderecoBairro", "enderecoCidadeId"};
        for (const char* k : kEnd)
            if (prChave == k && Estrangeiro("BDDESCPAISRES_K")) {
                prTexto = "";
                return true;
            }
        return false;
    }
    if (prChave == "endereco") {
        if (!Estrangeiro("BDDESCPAISRES_K")) return false;
        prTexto = "";
        return true;
    }
    if (prChave == "tipoSanguineoId") {
        // Not a plain shift: 1 to 4 lose one, but 5 and 6 become 6 and 7, while 7 and 8 become 4
        // and 5. Null or an unlisted code gives "8".
        prTexto = nulo ? "8" : ColabTabela(v, {{1, "0"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "6"}, {6, "7"}, {7, "4"}, {8, "5"}}, "8");
        return true;
    }
    if (prChave == "etniaId") {
        // The -1 stands for null and is in no list, so a null takes the fallback. The same device
        // is used in the similar conversions below.
        prTexto = ColabTabela(nulo ? -1 : v, {{1, "1"}, {2, "4"}, {3, "0"}, {4, "3"}, {5, "2"}}, "5");
        return true;
    }
    if (prChave == "cabeloCorId") {
        prTexto = ColabTabela(nulo ? -1 : v, {{1, "3"}, {2, "1"}, {3, "2"}, {4, "4"}, {5, "0"}}, "5");
        return true;
    }
    if (prChave == "olhoCorId") {
        prTexto = ColabTabela(nulo ? -1 : v, {{1, "1"}, {2, "0"}, {3, "3"}, {4, "2"}}, "4");
        return true;
    }
    if (prChave == "estadoCivilId") {
        // Here the -1 is essential: 0 is a listed code, so a null left as v = 0 would be sent as
        // "0" instead of the fallback "4". Code 6 is also sent as "4".
        prTexto = ColabTabela(nulo ? -1 : v, {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "5"}, {5, "6"}, {6, "4"}}, "4");
        return true;
    }
    if (prChave == "grauInstrucaoId") {
        // Codes 0 to 12 are sent as 1 to 13; outside that range, or for null, the key goes out
        // empty. The test on nulo keeps a missing value from being sent as "1".
        prTexto = !nulo && v >= 0 && v <= 12 ? IntToStr(v + 1) : "";
        return true;
    }
    if (prChave == "ocupacaoNaturezaId") {
        prTexto = nulo || v < 0 ? "" : IntToStr(v);
        return true;
    }
    if (prChave == "fgtsOcorrenciaId") {
        // A null, 0 or negative code is sent as "9", so 0 itself does not reach the receiver.
        prTexto = !nulo && v > 0 ? IntToStr(v) : "9";
        return true;
    }
    if (prChave == "regimePrevidenciario" || prChave == "bancoContaTipoId") {
        // Moves a list counted from 0 to one counted from 1. Null and negative codes end up as
        // "1", the same as a stored 0.
        prTexto = nulo || v < 0 ? "1" : IntToStr(v + 1);
        return true;
    }
    if (prChave == "classeId") {
        // An unlisted class is sent as "0", the same as class 1, so a new class added to the
        // database needs its own pair here. Contributors use a different list when writing.
        prTexto = ColabTabela(nulo ? -1 : v, {{1, "0"}, {7, "1"}, {5, "2"}, {4, "3"}, {8, "4"}, {9, "5"}, {10, "6"}}, "0");
        return true;
    }
    if (prChave == "qualificacaoStatus") {
        prTexto = v == 3 ? "SIM" : v == 2 ? "NAO" : "PENDENTE";
        return true;
    }
    if (prChave == "estrangeiroCondicaoIngresso") {
        // Depends on nationality, not residence: a foreigner living in Brazil still has an entry
        // condition. For a Brazilian the key is emptied even if a code is stored, and an unlisted
        // code of a foreigner becomes "6".
        prTexto = !Estrangeiro("BDDESCPAISNAS_K")
                      ? ""
                      : ColabTabela(v, {{4, "0"}, {5, "1"}, {9, "2"}, {10, "3"}, {11, "4"}, {12, "5"}}, "6");
        return true;
    }
    // With FExclusaoResc set, the termination date is sent empty even while the row still holds
    // one. Otherwise the test fails and the date goes out as stored.
    if (prChave == "desligamentoData" && FExclusaoResc) {
        prTexto = "";
        return true;
    }
    return false;
}

// Answers the keys of GetCamposOutros from the current row. prTexto is cleared first and the
// result is true in every branch, so a key without data is sent as an empty text rather than with
// what the caller's string held before.
bool TClassKalvoSocial_Colaborador::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                                 TTypeNotifyKalvoSocial) {
    prTexto.clear();
    if (prChave == "percentualComissao") {
        // BDTEMCALCDIA_K counts the daily calculation rows up to the end of the month; with none
        // there is no salary description to read, and the commission is "0".
        if (Inteiro("BDTEMCALCDIA_K") == 0) {
            prTexto = "0";
            return true;
        }
        std::string s;
        for (char ch : Trim(Texto("BDDESCSALVAR_K")))
            if ((ch >= '0' && ch <= '9') || ch == ',' || ch == '.') s += ch == ',' ? '.' : ch;
        prTexto = Trim(s).empty() ? "0" : Trim(s);
        return true;
    }
    if (prChave.rfind("estrangeiro", 0) == 0) {
        // Uses the same residence test as NotifyEventKalvoSocialItem, so an address is sent in one
        // of the two groups of keys and not both. Street, number, complement and district come
        // from the same columns as a Brazilian address; city and postal code have columns of their
        // own.
        if (!Estrangeiro("BDDESCPAISRES_K")) return true;
        if (prChave == "estrangeiroEnderecoPaisId") prTexto = Texto("BDCODPAISRES");
        else if (prChave == "estrangeiroEnderecoCodPostal") prTexto = Texto("BDCODPOSTESTRCOL");
        else if (prChave == "estrangeiroEnderecoCidade") prTexto = Trim(Texto("BDNOMCIDESTRANGEIRO"));
        else if (prChave == "estrangeiroEndereco") prTexto = Texto("BDENDCOL");
        else if (prChave == "estrangeiroEnderecoNumero") prTexto = Texto("BDNUMCOL");
        else if (prChave == "estrangeiroComplemento") prTexto = Texto("BDCOMPLCOL");
        else if (prChave == "estrangeiroEnderecoBairro") prTexto = Texto("BDBAICOL");
        return true;
    }
    if (prChave == "descansoSemanalId") {
        // The null test is needed because Inteiro turns null into 0, which the +1 would then send
        // as day "1". A stored 6 goes out as "7". Without a complete schedule the key stays empty.
        if (Inteiro("BDCODPQUA") != 0 && Inteiro("BDCODQH") != 0 && FDAOColCon->FindField("BDDIADSR_K") &&
            !FDAOColCon->FN("BDDIADSR_K").IsNull())
            prTexto = IntToStr(Inteiro("BDDIADSR_K") + 1);
        return true;
    }
    if (prChave == "qualificacaoMensagem" || prChave == "qualificacaoOrientacao") {
        // the JSON writer escapes quotes itself; line breaks become HTML breaks
        prTexto = StringReplace(Texto(prChave == "qualificacaoMensagem" ? "BDMENSAGEMQC_K" : "BDORIENTACAOQC_K"), "\r\n",
                                "<br />", {rfReplaceAll});
        return true;
    }
    if (prChave == "numeroRecibo") {
        prTexto = Texto("BDRECIBO_K");
        return true;
    }
    if (prChave == "dataIntegracao") {
        TField* f = FDAOColCon->FindField("BDDATARETORNO_K");
        // Sent as year, month and day, for example 2024-02-29; with no accepted return on record
        // the key stays empty.
        if (f && !f->IsNull()) prTexto = FormatDateTime("yyyy-mm-dd", f->AsDateTime());
        return true;
    }
    // What is left are the image keys. A key that is not known there either comes back empty, so a
    // name added to GetCamposOutros without a branch here is sent blank without an error.
    prTexto = GetNomeArqImagem(prChave);
    return true;
}

// ---- contributors

TClassKalvoSocial_Contribuinte::TClassKalvoSocial_Contribuinte(TComponent* AOwner)
    : TClassKalvoSocial_Colaborador(AOwner, kCodigoTipo, "Contribuintes") {}

// Same shape as for an employee, but the code goes under the contributor's key, matching the
// separate endpoint GetJSonName picks for deletions.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Contribuinte::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vContribuinteId"}};
}

std::vector<std::string> TClassKalvoSocial_Contribuinte::GetCamposOutros() const {
    std::vector<std::string> r = TClassKalvoSocial_Colaborador::GetCamposOutros();
    // Position 13 is just before "fotoNome", after the 13 keys that precede the image names. The
    // base list must keep at least 13 entries, or the iterator would point past its end.
    r.insert(r.begin() + 13, "remuneracao");
    return r;
}

// The base method already chooses the "CONTR." prefix from FiltroColCon, so the key depends on
// that filter being "1" and not on the class of this object.
std::string TClassKalvoSocial_Contribuinte::GetChaveIndArq() { return TClassKalvoSocial_Colaborador::GetChaveIndArq(); }

// Replaces the class conversion for writes alone; every other key, and the class key in other
// operations, goes through the employee's rules.
bool TClassKalvoSocial_Contribuinte::NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave,
                                                                std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    if (prChave == "classeId" && prTipo == tnkalvoGravacao) {
        TField* f = FDAOColCon->FindField(prColuna);
        // A null is read as class 2, so it is sent as "0". Class 12 becomes "2", and any other
        // class is sent empty, where the employee's list would fall back to "0".
        const int v = !f || f->IsNull() ? 2 : f->AsInteger();
        prTexto = v == 2 ? "0" : v == 12 ? "2" : "";
        return true;
    }
    return TClassKalvoSocial_Colaborador::NotifyEventKalvoSocialItem(prColuna, prChave, prTexto, prTipo);
}

bool TClassKalvoSocial_Contribuinte::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                                  TTypeNotifyKalvoSocial prTipo) {
    if (prChave != "remuneracao") return TClassKalvoSocial_Colaborador::NotifyEventKalvoSocialOutros(prChave, prTexto, prTipo);
    TField* f = FDAOColCon->FindField("BDSALBASECOL_K");
    // The base salary in force at the end of the month, or "0" when there are no daily calculation
    // rows up to then or the salary is null. The other keys are left to the base class.
    prTexto = Inteiro("BDTEMCALCDIA_K") == 0 || !f || f->IsNull() ? "0" : CurrToStrDot(f->AsCurrency());
    return true;
}

}  // namespace ondrel
