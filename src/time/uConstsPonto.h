#pragma once
// Names of the time-and-attendance bindings: its data modules, and for each of its tables the
// dataset (C_TB...) and the physical table (C_...).
namespace ondrel {

inline constexpr const char* C_DMPONTO_CONSULTA = "dmPontoConsulta";
inline constexpr const char* C_DMPONTO_CADASTRO = "dmPontoCadastro";
inline constexpr const char* C_DMPONTO_EMPRESA_CADASTRO = "dmPontoEmpresaCadastro";
inline constexpr const char* C_DMPONTO_EMPRESA_CONSULTA = "dmPontoEmpresaConsulta";

#define ONDREL_TABELA_PONTO(T)                          \
    inline constexpr const char* C_TB##T = "tb" #T;     \
    inline constexpr const char* C_##T = #T;
ONDREL_TABELA_PONTO(KRHP_BASE_CONF)
ONDREL_TABELA_PONTO(KRHP_BASE_CONF_REF)
ONDREL_TABELA_PONTO(KRHP_BASE_CONF_VERBA)
ONDREL_TABELA_PONTO(KRHP_BASE_CONF_DET)
ONDREL_TABELA_PONTO(KRHP_BASE_CONF_DET_REF)
ONDREL_TABELA_PONTO(KRHP_EMP_PONTO)
ONDREL_TABELA_PONTO(KRHP_EMP_PONTO_HORA)
ONDREL_TABELA_PONTO(KRHP_EMP_PONTO_VERBA)
ONDREL_TABELA_PONTO(KRHP_EMP_PONTO_MANUAL)
ONDREL_TABELA_PONTO(KRHP_BASE_IMPPONTO)
ONDREL_TABELA_PONTO(KRHP_BASE_IMPPONTO_BATIDA)
#undef ONDREL_TABELA_PONTO

}  // namespace ondrel
