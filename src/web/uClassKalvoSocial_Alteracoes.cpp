/*
 * Builds the queries, field lists and queue keys that upload schedules, job functions, bank
 * agencies, and employees' changes of schedule or function. The first three stand alone and read
 * their rows through a general SQL manager. The two change uploaders share a base class that makes
 * the filter from the edits, opens the query and forms the key, while the derived classes supply
 * the SQL and the fields. Before a change is saved, its uploader points an inner uploader at the
 * schedule or function the row names and runs it in batch mode, so the web product gets the
 * definition first.
 */
#include "web/uClassKalvoSocial_Alteracoes.h"

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "people/uRH_COL_VINCDIADBMGR.h"

namespace ondrel {

namespace {

// These kinds have no file-type code of their own in the catalogue.
constexpr int kAlteracaoSemTipo = 999;

// The connection's competence month, for the rows kept by month.
constexpr const char* kAlteracaoRefConexao =
    "coalesce(cast(nullif(trim(rdb$get_context('USER_SESSION', 'W_ANOMES')), '') as integer), 999999)";

std::string AlteracaoOnde(const std::string& prFiltro) {
    // The filter needs no brackets here because it is the only condition of the outer query. A
    // blank filter gives no WHERE at all, since the keyword alone would be invalid SQL.
    return Trim(prFiltro).empty() ? std::string() : " where " + prFiltro;
}

std::string AlteracaoTexto(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    // A missing column and a null value both become an empty text, which leaves an empty part
    // between the dots of a key.
    return f && !f->IsNull() ? f->AsString() : std::string();
}

}  // namespace

// ---- schedules

TClassKalvoSocial_QuadroHorario_Emp::TClassKalvoSocial_QuadroHorario_Emp(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kAlteracaoSemTipo, "Quadros de horários", "json_quadro_horario.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

std::string TClassKalvoSocial_QuadroHorario_Emp::GetSQLRegistros() const {
    // The first positive value wins: FCodEmpresa, then Plano_Manual, then the company edit. If
    // none is given, the schedules go out for all enabled companies.
    int emp = FCodEmpresa > 0 ? FCodEmpresa : Plano_Manual;
    if (emp <= 0 && FCodEmp && FCodEmp->ValorInformado()) emp = FCodEmp->ValorInteger();
    std::string onde = " where upper(EMP.BDKALVO) = 'TRUE'";
    if (emp > 0) onde += " and EMP.BDCODEMP = " + IntToStr(emp);
    // Schedules are not kept by company, so the cross join repeats them for the companies chosen:
    // 3 schedules and 2 enabled companies give 6 rows. Wrapping this in an outer query, again
    // named QH, lets FFiltroSQL use plain or QH-prefixed columns, the company's included, and
    // keeps an OR in it from undoing the company conditions inside.
    return "select * from (select QH.BDCODPQUA, QH.BDCODQH, QH.BDDESCQH, QH.BDDESCESOCIAL, QH.BDINATIVO, "
           "EMP.BDCODEMP, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO "
           "from KRH_BASE_TQH QH cross join TEMPRESAS EMP" +
           onde + ") QH" + AlteracaoOnde(FFiltroSQL) + " order by QH.BDCODEMP, QH.BDCODPQUA, QH.BDCODQH";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_QuadroHorario_Emp::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODPQUA", "planoId"},
            {"BDCODQH", "quadroHorarioId"},
            {"BDDESCQH", "descricao"},
            {"BDDESCESOCIAL", "descricaoeSocial"},
            {"BDINATIVO", "inativo"}};
}

TDAOFactory& TClassKalvoSocial_QuadroHorario_Emp::GetMgrRegistros() { return *FMgr; }

std::string TClassKalvoSocial_QuadroHorario_Emp::GetChaveIndArq() {
    // The company is the local code, not the web code that is sent. Schedule 15 of plan 2 in
    // company 1 gives "QH.1.2.15".
    return "QH." + AlteracaoTexto(*FMgr, "BDCODEMP") + "." + AlteracaoTexto(*FMgr, "BDCODPQUA") + "." +
           AlteracaoTexto(*FMgr, "BDCODQH");
}

// ---- job functions

TClassKalvoSocial_Funcao_Emp::TClassKalvoSocial_Funcao_Emp(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kAlteracaoSemTipo, "Funções", "json_funcao.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

bool TClassKalvoSocial_Funcao_Emp::TemSelecao() const {
    // A function is identified by plan and code together, so one of the two alone is no selection.
    return (FCodPlano_Manual > 0 && FCodFuc_Manual > 0) || TClassKalvoSocial::TemSelecao();
}

std::string TClassKalvoSocial_Funcao_Emp::GetSQLRegistros() const {
    std::string onde = " where upper(EMP.BDKALVO) = 'TRUE'";
    // A company set in code wins over the edit. With neither, the functions are repeated for all
    // enabled companies.
    if (FCodEmpresa > 0)
        onde += " and EMP.BDCODEMP = " + IntToStr(FCodEmpresa);
    else if (FCodEmp && FCodEmp->ValorInformado())
        onde += " and EMP.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger());
    // A complete manual pair replaces FFiltroSQL instead of narrowing it; with either code at 0
    // the filter is used as it stands. Both forms are applied to the outer alias FUC.
    const std::string filtro = FCodPlano_Manual > 0 && FCodFuc_Manual > 0
                                   ? " FUC.BDCODPLAFUC = " + IntToStr(FCodPlano_Manual) +
                                         " and FUC.BDCODTFUC = " + IntToStr(FCodFuc_Manual)
                                   : FFiltroSQL;
    // The inner alias F is hidden outside the brackets, so a filter has to name its columns
    // plainly or through FUC.
    return "select * from (select F.BDCODPLAFUC, F.BDCODTFUC, F.BDDESCTFUC, F.BDDESCFUNCDET, F.BDCODCBO, F.BDINATIVA, "
           "EMP.BDCODEMP, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO "
           "from KRH_FUNCOES_TFUC F cross join TEMPRESAS EMP" +
           onde + ") FUC" + AlteracaoOnde(filtro) + " order by FUC.BDCODEMP, FUC.BDCODPLAFUC, FUC.BDCODTFUC";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Funcao_Emp::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODPLAFUC", "planoId"},  {"BDCODTFUC", "funcaoId"},
            {"BDDESCTFUC", "descricao"},    {"BDDESCFUNCDET", "detalhe"}, {"BDCODCBO", "cbo"},
            {"BDINATIVA", "inativa"}};
}

TDAOFactory& TClassKalvoSocial_Funcao_Emp::GetMgrRegistros() { return *FMgr; }

std::string TClassKalvoSocial_Funcao_Emp::GetChaveIndArq() {
    return "FUNCAO." + AlteracaoTexto(*FMgr, "BDCODEMP") + "." + AlteracaoTexto(*FMgr, "BDCODPLAFUC") + "." +
           AlteracaoTexto(*FMgr, "BDCODTFUC");
}

// ---- bank agency of an employee's account

TClassKalvoSocial_BancoAgenciaVinculo::TClassKalvoSocial_BancoAgenciaVinculo(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kAlteracaoSemTipo, "Agências bancárias", "json_banco_agencia.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

std::string TClassKalvoSocial_BancoAgenciaVinculo::GetSQLRegistros() const {
    // For each employee the subquery picks the latest account row not after the connection's
    // month. With rows for 202401 and 202405, month 202403 takes 202401; with no month set, the
    // fallback 999999 takes 202405. The inner join on TBANCOS_AG leaves out accounts whose agency
    // is not registered. FFiltroSQL is put in brackets so that an OR in it cannot escape the
    // conditions before it.
    return std::string(
               "select COL.BDCODEMP, coalesce(EMP.BDCODWEB, COL.BDCODEMP) BDCODEMPKALVO, COL.BDCODCOL, AG.BDCODBAN, "
               "AG.BDCODAG, AG.BDNOMAG, AG.BDCODAGBAN, AG.BDCODAGBANDV "
               "from KRHF_EMP_TCOLCON_BANCO COL "
               "join TBANCOS_AG AG on (AG.BDCODBAN = COL.BDCODBAN and AG.BDCODAG = COL.BDCODAG) "
               "join TEMPRESAS EMP on (EMP.BDCODEMP = COL.BDCODEMP) "
               "where upper(EMP.BDKALVO) = 'TRUE' and COL.BDREFCOL = (select max(X.BDREFCOL) from "
               "KRHF_EMP_TCOLCON_BANCO X where X.BDCODEMP = COL.BDCODEMP and X.BDCODCOL = COL.BDCODCOL and "
               "X.BDREFCOL <= ") +
           kAlteracaoRefConexao + ")" + (Trim(FFiltroSQL).empty() ? std::string() : " and (" + FFiltroSQL + ")") +
           " order by COL.BDCODEMP, COL.BDCODCOL";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_BancoAgenciaVinculo::GetCamposJSON() const {
    // The employee code is in the query for filtering and order but is not sent, as the record
    // describes the agency and not the account.
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODBAN", "bancoId"},      {"BDCODAG", "agenciaId"},
            {"BDNOMAG", "nome"},            {"BDCODAGBAN", "agencia"},    {"BDCODAGBANDV", "agenciaDigito"}};
}

TDAOFactory& TClassKalvoSocial_BancoAgenciaVinculo::GetMgrRegistros() { return *FMgr; }

std::string TClassKalvoSocial_BancoAgenciaVinculo::GetChaveIndArq() {
    // The employee is not part of the key, so two employees of one company who share an agency
    // produce the same key.
    return "BANCOAG." + AlteracaoTexto(*FMgr, "BDCODEMP") + "." + AlteracaoTexto(*FMgr, "BDCODBAN") + "." +
           AlteracaoTexto(*FMgr, "BDCODAG");
}

// ---- schedule and function changes

TClassKalvoSocial_AlteracaoVinculo::TClassKalvoSocial_AlteracaoVinculo(TComponent* AOwner, int prCodigoTipo,
                                                                       std::string prDescricao,
                                                                       std::string prEndpoint, std::string prPrefixo)
    : TClassKalvoSocial(AOwner, prCodigoTipo, std::move(prDescricao), std::move(prEndpoint)),
      FDAOVinc(TRH_COL_VINCDIAMGR::CreateMgr(this, false)),
      FPrefixo(std::move(prPrefixo)) {}

std::string TClassKalvoSocial_AlteracaoVinculo::GetFiltroSelecao() const {
    // The company is the base condition, and employee and date are passed with a flag telling
    // whether their edit is filled. The condition texts are built before FiltroEdits is entered,
    // so EditInteiro and DataSQL also run for edits that are empty or unbound and must cope with
    // that.
    return FiltroEdits("VD.BDCODEMP",
                       {{EditInformado(CodigoColaborador), " and VD.BDCODCOL = " + EditInteiro(CodigoColaborador)},
                        {DataInformada(DataAlteracao), " and VD.BDDATACOL = " + DataSQL(DataAlteracao)}});
}

TDAOFactory& TClassKalvoSocial_AlteracaoVinculo::GetMgrRegistros() { return *FDAOVinc; }

TClientDataSet& TClassKalvoSocial_AlteracaoVinculo::AbreRegistros() {
    // List mode and the group size are set at each opening, so values given to them earlier do not
    // last.
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
    const std::string sql = GetSQLRegistros();
    // The statement is written to its file before it is run, so its text is there to read even
    // when the query fails.
    SalvaTextoArquivoProjeto(NomeArquivoSQL(), sql);
    FDAOVinc->CommandText(sql, 0);
    return *FDAOVinc->GetInstanceFactory();
}

int TClassKalvoSocial_AlteracaoVinculo::Inteiro(const char* prCampo) {
    TField* f = FDAOVinc->FindField(prCampo);
    // 0 stands for a missing column as well as a null one, and the callers below treat it as "no
    // code".
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

std::string TClassKalvoSocial_AlteracaoVinculo::GetChaveIndArq() {
    // Initial data is keyed by company alone, with % for employee and date: prefix "QUA." and
    // company 1 give "QUA.1.%.%".
    if (FDadosIniciais) return FPrefixo + IntToStr(Inteiro("BDCODEMP")) + ".%.%";
    // Stripping the dashes turns "2024-03-05" into "20240305". The year comes first here, unlike
    // in the leave keys, so the two date forms cannot be swapped.
    return FPrefixo + IntToStr(Inteiro("BDCODEMP")) + "." + IntToStr(Inteiro("BDCODCOL")) + "." +
           TString_QEV::GetRetornaSoNumeros(FormatDateTime("yyyy-mm-dd", FDAOVinc->FN("BDDATACOL").AsDateTime()));
}

std::string Tjson_alteracao_quadro_horario_php::GetSQLDados(const std::string& prFiltro) {
    // BDDESCMAS has no source column, so a typed null keeps the field that GetCamposJSON lists as
    // "motivo". The filter must use the alias VD, and its brackets keep the BDKALVO test in force
    // whatever it contains.
    return "select VD.BDCODEMP, coalesce(EMP.BDCODWEB, VD.BDCODEMP) BDCODEMPKALVO, VD.BDCODCOL, VD.BDDATACOL, "
           "VD.BDCODPQUA, VD.BDCODQH, cast(null as varchar(100)) BDDESCMAS, VD.BDINDHORARIONOT, VD.BDTIPOJORNADA, "
           "VD.BDREGJORTRAB, VD.BDTIPOESCALA from KRH_EMP_TCOL_VINCDIA VD "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = VD.BDCODEMP) where upper(EMP.BDKALVO) = 'TRUE'" +
           (Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")") +
           " order by VD.BDCODEMP, VD.BDCODCOL, VD.BDDATACOL";
}

std::string Tjson_alteracao_funcao_php::GetSQLDados(bool prDadosIniciais, const std::string& prFiltro,
                                                    bool prExclusao) {
    // For initial data BDIDKALVO becomes a typed null, so the column exists in both forms. When
    // saving, the inner join on KRH_FUNCOES_TFUC skips changes whose function is not registered. A
    // deletion leaves that join out, so such a change can still be found and removed.
    return "select VD.BDCODEMP, coalesce(EMP.BDCODWEB, VD.BDCODEMP) BDCODEMPKALVO, " +
           std::string(prDadosIniciais ? "cast(null as integer) BDIDKALVO" : "COL.BDIDKALVO") +
           ", VD.BDCODCOL, VD.BDDATACOL, VD.BDCODPLAFUC, VD.BDCODTFUC, cast(null as varchar(100)) BDDESCMAS "
           "from KRH_EMP_TCOL_VINCDIA VD join TEMPRESAS EMP on (EMP.BDCODEMP = VD.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = VD.BDCODEMP and COL.BDCODCOL = VD.BDCODCOL) " +
           (prExclusao ? std::string()
                       : "join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = VD.BDCODPLAFUC and FUC.BDCODTFUC = "
                         "VD.BDCODTFUC) ") +
           "where upper(EMP.BDKALVO) = 'TRUE'" + (Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")") +
           " order by VD.BDCODEMP, VD.BDCODCOL, VD.BDDATACOL";
}

TClassKalvoSocial_AlteracaoHorario::TClassKalvoSocial_AlteracaoHorario(TComponent* AOwner)
    : TClassKalvoSocial_AlteracaoVinculo(AOwner, kCodigoTipo, "Alterações de horários",
                                         "json_alteracao_quadro_horario.php", "QUA."),
      FClassKalvoSocial(new TClassKalvoSocial_QuadroHorario(this)) {}

void TClassKalvoSocial_AlteracaoHorario::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    // The inner schedule uploader gets the same origin, because it sends its own records during
    // this upload.
    FClassKalvoSocial->SetOrigem(prOrigem);
}

std::string TClassKalvoSocial_AlteracaoHorario::GetSQLRegistros() const {
    return Tjson_alteracao_quadro_horario_php::GetSQLDados(GetFiltroSelecao());
}

TClientDataSet& TClassKalvoSocial_AlteracaoHorario::AbreRegistros() {
    // The company is handed over before the query opens. It may be 0 here, and
    // OnBeforeExecuteGravacaoRegistro then takes the company of the row.
    FClassKalvoSocial->FCodEmpresa = CodigoEmpresa;
    return TClassKalvoSocial_AlteracaoVinculo::AbreRegistros();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_AlteracaoHorario::GetCamposJSON() const {
    // The plan, BDCODPQUA, is not among the fields sent; it is read only to find the schedule to
    // send beforehand.
    return {{"BDCODEMPKALVO", "empresaId"},         {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDDATACOL", "inicioData"},            {"BDCODQH", "quadroHorarioNovoId"},
            {"BDDESCMAS", "motivo"},                {"BDINDHORARIONOT", "horarioNoturnoNovoId"},
            {"BDTIPOJORNADA", "tipoJornadaId"},     {"BDREGJORTRAB", "regimeJornadaTrabalhoId"},
            {"BDTIPOESCALA", "tipoEscalaId"}};
}

void TClassKalvoSocial_AlteracaoHorario::OnBeforeExecuteGravacaoRegistro() {
    // A deletion needs no schedule on the other side, and initial data does not send it row by row
    // either.
    if (FDadosIniciais || Exclusao) return;
    const int plano = Inteiro("BDCODPQUA"), qh = Inteiro("BDCODQH");
    // The schedule is found by plan and code together, so a row lacking either goes on without
    // sending one.
    if (plano == 0 || qh == 0) return;
    // the schedule as the row's company uses it when no company was given
    FClassKalvoSocial->FCodEmpresa = CodigoEmpresa > 0 ? CodigoEmpresa : Inteiro("BDCODEMP");
    // Plan 2 and schedule 15 give " BDCODPQUA = 2 and BDCODQH = 15 ". The text replaces the
    // previous row's filter. No check for an earlier send is made here, so two changes to the same
    // schedule make this call twice.
    FClassKalvoSocial->FFiltroSQL = " BDCODPQUA = " + IntToStr(plano) + " and BDCODQH = " + IntToStr(qh) + " ";
    FClassKalvoSocial->FEnvioEmLote = true;
    FClassKalvoSocial->GravaTabelaKalvoSocial();
}

TClassKalvoSocial_AlteracaoFuncao::TClassKalvoSocial_AlteracaoFuncao(TComponent* AOwner)
    : TClassKalvoSocial_AlteracaoVinculo(AOwner, kCodigoTipo, "Alterações de funções", "json_alteracao_funcao.php",
                                         "FUC."),
      FClassKalvoSocial(new TClassKalvoSocial_Funcao(this)) {}

void TClassKalvoSocial_AlteracaoFuncao::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FClassKalvoSocial->SetOrigem(prOrigem);
}

std::string TClassKalvoSocial_AlteracaoFuncao::GetSQLRegistros() const {
    // Both flags shape the SQL, so FDadosIniciais and Exclusao must have their final values before
    // the records are opened.
    return Tjson_alteracao_funcao_php::GetSQLDados(FDadosIniciais, GetFiltroSelecao(), Exclusao);
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_AlteracaoFuncao::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATACOL", "inicioData"},
            {"BDCODTFUC", "funcaoIdNova"},  {"BDDESCMAS", "motivo"}};
}

void TClassKalvoSocial_AlteracaoFuncao::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais || Exclusao) return;
    const int plano = Inteiro("BDCODPLAFUC"), fuc = Inteiro("BDCODTFUC");
    // As with schedules, plan and function code are needed together; with either at 0 only the
    // change itself is sent.
    if (plano == 0 || fuc == 0) return;
    // Codes left from an earlier manual selection are cleared, so that the filter set below is the
    // only selection this method passes on.
    FClassKalvoSocial->FCodPlano_Manual = 0;
    FClassKalvoSocial->FCodFuc_Manual = 0;
    // The company is taken from the row in every case, whereas the schedule uploader prefers
    // CodigoEmpresa when it is given.
    FClassKalvoSocial->FCodEmpresa = Inteiro("BDCODEMP");
    FClassKalvoSocial->FFiltroSQL = " BDCODPLAFUC = " + IntToStr(plano) + " and BDCODTFUC = " + IntToStr(fuc) + " ";
    // Batch mode, like the company and filter above, has to be in place before the call that
    // starts the send.
    FClassKalvoSocial->FEnvioEmLote = true;
    FClassKalvoSocial->GravaTabelaKalvoSocial();
}

}  // namespace ondrel
