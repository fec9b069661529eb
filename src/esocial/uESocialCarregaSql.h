#pragma once
// The statements of the eSocial loaders, built from the screen's selection (TComponentesTela).
// prTipoRegistro is the event's record type as the loader pastes it into its select lists.
// Company and employee filters are the selection's own conditions on whole numbers; no other
// outside text enters a statement.
#include <string>

namespace ondrel {

class TComponentesTela;

// --- employer (S-1000)
std::string ESocialSqlEmpresa(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlProcessosEmpresa(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlIsencoes(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlRenovacaoIsencoes(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlSoftwareHouse();
std::string ESocialSqlResponsavel(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlBanco(const TComponentesTela& prTela, const std::string& prTipoRegistro);
// --- rubric table (S-1010): the processes of the kinds that suspend a contribution, the pay items
std::string ESocialSqlProcessosVerbas(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlVerbas();
// --- tax allocations, positions, establishments and works, processes
std::string ESocialSqlLotacoes(const TComponentesTela& prTela);
std::string ESocialSqlCargos(const TComponentesTela& prTela);
std::string ESocialSqlEstabObras(const TComponentesTela& prTela);
// The company's own establishment (its CNPJ, activity and rates), in the columns of the works.
std::string ESocialSqlEstabEmpresa(const TComponentesTela& prTela);
std::string ESocialSqlProcAdmJudiciais(const TComponentesTela& prTela);

// --- employee registrations: which event's columns the employee query selects
enum class TEventoCadastroESocial { S2100, S2200, S2220, S2240 };
std::string ESocialSqlColaborador(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                  TEventoCadastroESocial prEvento);
// prTipoCad: every dependant of the selected companies (no employee filter) with the contract type
// of his employee as bdTIPOCAD.
std::string ESocialSqlDependentes(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                  bool prTipoCad = false);
// The dependants of the autonomous workers of prFonte (a derived table x of bdcodemp, bdcodcol).
std::string ESocialSqlDependentesTerceiros(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                           const std::string& prFonte);
std::string ESocialSqlExames(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlCBO();

// --- the parts of the employee query that the loaders of other workers reuse
// The expression (with its alias) of a column of the employee query, by alias in any case.
std::string ESocialColunaCadastro(const std::string& prAlias, const std::string& prTipoRegistro);
// " from (...) sp": the employees active at the screen's date with the contract type and of the
// link's class groups (a list of integers), the company filter, and the employee filter when asked.
std::string ESocialSqlAtivos(const TComponentesTela& prTela, int prContrato, const std::string& prGrupos,
                             bool prFiltroColab);
// The joins of the employee query on the active set sp; the optional ones by these bits.
enum : unsigned {
    kJuncaoNacionalidade = 1, kJuncaoCentroCusto = 2, kJuncaoAlvara = 4, kJuncaoMedico = 8,
    kJuncaoSindicato = 16, kJuncaoSindicatoRef = 32, kJuncaoSubstituto = 64,
    kJuncoesCadastroTodas = 127,
    kJuncaoDocContribuinte = 128,  // the work card's state from the contributor documents
    kJuncaoEstagio = 256,          // the current internship, its agent and institution
    kJuncaoSoContrato = 512,       // none of the registration's joins (documents by month, address...)
};
std::string ESocialSqlJoinsCadastro(const TComponentesTela& prTela, unsigned prJuncoes);

}  // namespace ondrel
