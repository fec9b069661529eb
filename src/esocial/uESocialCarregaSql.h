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
std::string ESocialSqlProcAdmJudiciais(const TComponentesTela& prTela);

// --- employee registrations: which event's columns the employee query selects
enum class TEventoCadastroESocial { S2100, S2200, S2220, S2240 };
std::string ESocialSqlColaborador(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                  TEventoCadastroESocial prEvento);
std::string ESocialSqlDependentes(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlExames(const TComponentesTela& prTela, const std::string& prTipoRegistro);
std::string ESocialSqlCBO();

}  // namespace ondrel
