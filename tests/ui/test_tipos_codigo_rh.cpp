// The RH code edit's per-kind behaviour walked over every ordinal 0-198 against the catalogue
// written out here (popup source and columns, the three multi-selection texts, the message of a
// missing record), the popup's statements run on the real schema, the WHERE and join builders,
// and the checks whose rules go beyond the common shape.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/TypInfo.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

struct Tipo {
    int Ordinal;
    const char* Origem;      // popup source ("" no popup)
    const char* Colunas;     // popup columns, "|" between
    const char* Todos;       // multi-selection texts ("" none)
    const char* Selecionados;
    const char* Nenhum;
    const char* Mensagem;    // the message of a missing record ("" none)
};

// The expected values are written out by hand rather than read from the component, so a changed
// text or source shows up as a difference. Texts and column names are compared exactly, including
// letter case, the ^ marks, the \r and the odd spellings: "bdCODSERV" and "BDCODSERV" would not
// match. Both walks use the Ordinal written in the row, not its position in the array.
const Tipo cTipos[] = {
    {0, "", "", "", "", "", ""},
    {1, "", "", "", "CBO's selecionados", "Não existem C.B.O.s cadastrados", ""},
    {2, "KRH_BASE_TCLASSE", "BDCODCLA|BDDESCCLA", "Todas as classes", "Classes selecionadas", "Não existem Classes cadastradas", "Classe não cadastrada! F4 para cadastrar."},
    {3, "KRH_FUNCOES_TFUC", "BDCODTFUC|BDDESCTFUC|BDCODCBO", "Todas as funções", "Funções selecionadas", "Não existem funções cadastradas para esse plano", "Função não cadastrada! F4 para cadastrar."},
    {4, "KRH_BASE_TQH", "BDCODQH|BDDESCQH", "Todos os quadros de horários", "Quadros de horários selecionados", "", "Quadro de horário não cadastrado! F4 para cadastrar."},
    {5, "KRH_BASE_TQH", "BDCODQH|BDDESCQH", "Todos os quadros de horários", "Quadros de horários selecionados", "", "Quadro de horário não cadastrado! F4 para cadastrar."},
    {6, "", "", "Todos os horários", "Quadros de horários selecionados", "", "Horário não cadastrado! F4 para cadastrar."},
    {7, "", "", "Todos os horários", "Horários selecionados", "", "Horário não cadastrado! F4 para cadastrar."},
    {8, "", "", "", "Verbas selecionadas", "Não existem verbas cadastradas", ""},
    {9, "", "", "", "Apelidos das verbas selecionados", "", ""},
    {10, "", "", "Todos os tipos de cálculos", "Tipos de cálculos selecionados", "", "Plano de cálculo não cadastrado! F4 para cadastrar."},
    {11, "", "", "Todos os itens", "Itens de cálculos selecionados", "", "Item de cálculo não cadastrado! F4 para cadastrar."},
    {12, "", "", "Todas as verbas espelho", "Verbas espelho selecionadas", "", "Verba espelho não cadastrada! F4 para cadastrar."},
    {13, "KRH_BASE_TSINDTRAB", "BDCODSINTRAB|BDAPESINTRAB|BDDESCSINTRAB", "Todos os sindicatos", "Sindicatos dos trabalhadores selecionados", "Não existem sindicatos cadastrados", "Sindicato não cadastrado! F4 para cadastrar."},
    {14, "", "", "", "", "", ""},
    {15, "", "", "", "Colaboradores selecionados", "", ""},
    {16, "", "", "", "Contribuintes selecionados", "", ""},
    {17, "", "", "", "Colaboradores/contribuintes selecionados", "", ""},
    {18, "VW_KRH_EMP_TDEP_REF", "BDCODDPN|BDNOMEDPN", "Todos os dependentes", "Dependentes selecionados", "Não existem dependentes cadastrados", "Dependente não cadastrado. Verifique se ele está configurado para plano de saúde! F4 para cadastrar."},
    {19, "KRH_BASE_TMOTAUMSAL", "BDCODMAS|BDDESCMAS", "Todos os Aumentos", "Motivos de aumentos salariais selecionados", "Não existem motivos de aumento salarial cadastrados", "Aumento salarial não cadastrado! F4 para cadastrar."},
    {20, "KRH_BASE_TMOTFGTS", "BDCODMFG|BDCODSEFMFG", "Todos os motivos FGTS", "Motivos para FGTS selecionados", "Não existem motivos de FGTS (Sefip) cadastrados", "Motivo FGTS não cadastrado! F4 para cadastrar."},
    {21, "KRH_BASE_TMOTRAIS", "BDCODMRAIS|BDDESCMRAIS", "Todos os motivos Rais", "Motivos para a Rais selecionados", "Não existem motivos de Rais cadastrados", "Motivo Rais não cadastrado! F4 para cadastrar."},
    {22, "KRH_BASE_TMOTCAGED", "BDCODMCAG|BDDESCMCAGED", "Todos motivos Caged", "Motivos para Caged selecionados", "Não existem motivos de Caged cadastrados", "Motivo Caged não cadastrado! F4 para cadastrar."},
    {23, "", "", "", "Motivos para saque de FGTS selecionados", "Não existem motivos de saque de FGTS cadastrados", ""},
    {24, "KRH_BASE_TPREPRESC", "BDCODPRES|BDDESCPRES", "Todas as prep. de rescisão", "Preparações de rescisão selecionados", "Não existem motivos de recisão cadastrados", "Preparação não cadastrada! F4 para cadastrar."},
    {25, "KRH_BASE_TPREPSIT", "BDCODSIT|BDDESCSIT", "Todas as prep. de situação", "Preparações de situação selecionados", "Não existem motivos de situação cadastrados", "Preparação não cadastrada! F4 para cadastrar."},
    {26, "", "", "Todas as prep. de transferência", "Preparações de transferência selecionados", "Não existem motivos de transferência cadastrados", "Esse não é um motivo de transferência válido!"},
    {27, "", "", "Todos os motivos Rais", "Motivos para Rais (afastamentos) selecionados", "", "Motivo Rais não cadastrado! F4 para cadastrar."},
    {28, "KRH_BASE_TCUSTOM", "BDCODTPCC|BDNOMETOM|BDCNPJTOM", "Todos os Centros/Tomadores", "Tomadores selecionados", "Não existem tomadores cadastrados", "Os dados do tomador não foram cadastrados! F4 para cadastrar."},
    {29, "", "", "", "Autônomos selecionados", "", ""},
    {30, "", "", "Todos os horários", "Horários diários selecionados", "", ""},
    {31, "", "", "Todas as verbas padrões da empresa", "Verbas empresa selecionados", "Não existem verbas padrões cadastrado para essa empresa", "Verba empresa não cadastrada! F4 para cadastrar."},
    {32, "", "", "", "", "", ""},
    {33, "", "", "Todas as regras de férias", "", "Não existem regras para pagamento de férias cadastradas", "Regra para pagamento de férias não cadastrada! F4 para cadastrar."},
    {34, "", "", "", "", "", "Requerimento de benefício por incapacidade não lançado! F4 para lançar."},
    {35, "", "", "", "", "", "CAT não lançada! F4 para lançar."},
    {36, "", "", "", "", "", ""},
    {37, "VW_KRH_BASE_TTERC_TDEP_REF", "BDCODDPNTERC|BDNOMEDPNTERC", "Todos os dependentes", "Dependentes selecionados", "Não existem dependentes cadastrados", "Dependente não cadastrado! F4 para cadastrar."},
    {38, "KRH_BASE_TSERVTERC", "bdCODSERV|BDDATASERV|BDDESCTIPOSERV", "", "", "", "Serviço não lançado! F4 para lançar."},
    {39, "", "", "", "", "", ""},
    {40, "", "", "Todos os planos de médias sindicais", "Planos de médias sindicais selecionados", "Não existem planos de médias sindicais cadastrados", "Plano de médias não cadastrado! F4 para cadastrar."},
    {41, "", "", "Todos os tipos de médias sindicais", "Tipos de médias sindicais selecionados", "Não existem tipos de médias sindicais cadastrados", "Tipo de médias não cadastrado! F4 para cadastrar."},
    {42, "", "", "Todos os itens de médias sindicais", "Itens de médias sindicais selecionados", "Não existem itens de médias sindicais cadastrados", "Item de médias não cadastrado! F4 para cadastrar."},
    {43, "", "", "", "", "", "Histórico do colaborador não cadastrado! F4 para cadastrar."},
    {44, "", "", "Todas as regras de aviso prévio", "", "Não existem regras para pagamento de aviso prévio cadastradas", "Regra para pagamento de aviso prévio não cadastrada! F4 para cadastrar."},
    {45, "KRH_BASE_TCUSTOM", "BDCODTPCC|BDNOMETOM|BDCNPJTOM", "Todos os Centros/Tomadores", "", "Não existem tomadores cadastrados", "Os dados do tomador não foram cadastrados! F4 para cadastrar."},
    {46, "KRH_BASE_THOMOLOGANET", "BDCODHNET|BDSIGLAHNET|BDDESCHNET", "Todos os códigos dezivovizi", "Códigos para dezivovizi selecionados", "Não existem códigos de rescisão dezivovizi cadastrados", "Código dezivovizi não cadastrado! F4 para cadastrar."},
    {47, "KRH_BASE_TCUSTOM", "BDCODTPCC|BDNOMETOM|BDCNPJTOM", "Todos os Centros/Tomadores", "Tomadores selecionados", "Não existem tomadores cadastrados", "Centro de custo/tomador não cadastrado! F4 para cadastrar."},
    {48, "KRH_BASE_TSALHORESP", "BDCODSHE|BDDESCSHE", "Todos os salários para horistas especiais", "Todos os salários para horistas especiais", "Não existem salários para horistas especiais cadastrados", "Salário horista especial não cadastrado! F4 para cadastrar."},
    {49, "KRH_EMP_TCOLCON_BENEF", "BDCODBENEF|BDNOMBENEF|BDCPFBENEF", "Todos os beneficiários", "Beneficiários selecionados", "Não existem beneficiários cadastrados", "Beneficiário não cadastrado! F4 para cadastrar."},
    {50, "", "", "", "", "", ""},
    {51, "", "", "", "", "", ""},
    {52, "", "", "Todos os itinerários", "Itinerários selecionados", "Não existem itinerários cadastrados", "Itinerário não cadastrado! F4 para cadastrar"},
    {53, "", "", "Todas as RDE's", "RDE's selecionadas", "Não existem RDE's emitidas", "^RDE não lançada"},
    {54, "", "", "Todas as RDT's", "RDT's selecionadas", "Não existem RDT's emitidas", "^RDT não lançada"},
    {55, "", "", "", "", "", "Rubrica não cadastrada! F4 para cadastrar."},
    {56, "KRH_BASE_TCONVSAUDE", "bdCODCONVENIO|bdDESCRICAO", "Todas as operadoras de saúde", "Operadoras de saúde selecionadas", "", "Operadora de saúde não cadastrada! F4 para cadastrar."},
    {57, "", "", "Todos os lançamentos de convênios", "", "Não existem lançamentos de convênios para o colaborador", ""},
    {58, "", "", "Todos os lançamentos de convênios", "", "Não existem lançamentos de convênios para o dependente", ""},
    {59, "", "", "", "", "", "Não existe essa informação para a Sefip!"},
    {60, "", "", "", "", "", "Não existe essa informação para a Sefip!"},
    {61, "", "", "", "", "", "Não existe essa informação para a Sefip!"},
    {62, "", "", "", "", "", "Lançamento para seção 5 da RDT não existe!"},
    {63, "", "", "", "", "", ""},
    {64, "KRH_BASE_TPREPRESC", "BDCODPRES|BDDESCPRES", "Todas as preparações de movimentação", "Preparações de movimentações selecionadas", "Não existem motivos de movimentação", "Preparação não cadastrada! F4 para cadastrar."},
    {65, "", "", "", "", "", ""},
    {66, "", "", "Todos os planos de configurações de verbas", "Planos de configurações de verbas selecionados", "Não existem planos de configurações para verbas cadastradas", "Plano de configuração de verba não cadastrado! F4 para cadastrar."},
    {67, "", "", "Todos os itens de configurações de verbas", "Itens de configuração de verbas selecionadas", "Não existem itens de configurações para verbas cadastradas", "Item de configuração de verba não cadastrado! F4 para cadastrar."},
    {68, "", "", "Todos os convênios de refeição", "Convênios de refeição selecionados", "Não existem convênios de refeição cadastrados", "Convênio de refeição não cadastrado! F4 para cadastrar."},
    {69, "KRH_BASE_TSERVTERC", "bdCODSERV|BDDATASERV|BDDESCTIPOSERV", "", "", "", "Serviço não lançado! F4 para lançar."},
    {70, "KRH_BASE_TPLANO_CONVSAUDE", "BDCODPLACONVSAU|BDDESCRICAO", "", "", "Não existem planos de convênios cadastradas", "Plano de convênios não cadastrado! F4 para cadastrar."},
    {71, "", "", "", "", "", ""},
    {72, "KRH_BASE_TCONVSAUDE", "KRH_BASE_TCONVSAUDE.bdCODCONVENIO|KRH_BASE_TCONVSAUDE.bdDESCRICAO", "Todas as operadoras de saúde", "", "", "Operadora não vinculada ao plano de saúde selecionado!"},
    {73, "", "", "Todos os convênios de operadoras de saúde", "", "", "Convênio não cadastrado! F4 para cadastrar."},
    {74, "KRHM_BASE_TTIPOCONVENIO", "BDCODTIPOCONV|BDDESCTIPOCONV", "Todos os tipos de convênios", "", "", "Tipo de convênio não cadastrado! F4 para cadastrar."},
    {75, "KRH_BASE_TCONVSAUDE", "bdCODCONVENIO|bdDESCRICAO", "Todas as operadoras de saúde", "Operadoras de saúde selecionadas", "", "Operadora de saúde não cadastrada! F4 para cadastrar."},
    {76, "", "", "Todos os parcelamentos", "", "Não existem parcelamentos lançados", "Parcelamento não cadastrado! F4 para cadastrar."},
    {77, "", "", "Todos os parcelamentos", "", "Não existem parcelamentos lançados", ""},
    {78, "", "", "Todas as folhas avulsas", "Folhas avulsas selecionadas", "Não existem folhas avulsas cadastradas", "Tipo de folha avulsa não cadastrada! F4 para cadastrar."},
    {79, "", "", "Todas os feriados", "Feriados selecionados", "Não existem feriados cadastrados", "Feriado não cadastrado! F4 para cadastrar."},
    {80, "", "", "Todas as verbas padrões", "Verbas padrões selecionados", "Não existem verbas padrões cadastrado", "Verba não cadastrada! F4 para cadastrar."},
    {81, "", "", "", "", "", ""},
    {82, "", "", "", "", "", ""},
    {83, "", "", "Todos os lançamentos de acerto para Caged", "Lançamentos de acerto para Caged selecionados", "Não existem lançamentos de acerto para Caged", "Lançamento de acerto não cadastrado! F4 para cadastrar."},
    {84, "", "", "Todos os lançamentos de mandato Cipa", "Lançamentos de mandato Cipa selecionados", "Não existem lançamentos para mandato Cipa", "Lançamento de mandato ^Cipa não cadastrado! F4 para cadastrar."},
    {85, "", "", "Todos os documentos do sindicato", "", "Não existem documentos para esse sindicato", "Documento sindical não cadastrado! F4 para cadastrar."},
    {86, "", "", "", "", "", ""},
    {87, "", "", "Todos os lançamentos de processos para Dirf", "", "Não existem lançamentos de processos para Dirf", "Processo para ^Dirf não cadastrado! F4 para cadastrar."},
    {88, "", "", "Todos os lançamentos de meses de processos para Dirf", "", "Não existem lançamentos de meses de processos para Dirf", "Lançamento de mês de processo para ^Dirf não cadastrado! F4 para cadastrar."},
    {89, "", "", "", "", "", ""},
    {90, "", "", "Todas notificações lançadas", "", "Não existem notificações lançadas", "Notificação não lançada! F4 para cadastrar."},
    {91, "", "", "Todas as testemunhas de notificações lançadas", "", "Não existem testemunhas de notificações lançadas", "Testemunha de notificação não lançada! F4 para cadastrar."},
    {92, "KRH_BASE_TPLANO_LPL", "BDCODPLPL|BDDESCPLPL", "", "", "Não existem layouts de planilha de lançamentos cadastrados", "Layout da planilha de lançamento não cadastrado! F4 para cadastrar."},
    {93, "", "", "", "", "", "Natureza da verba não cadastrada! F4 para cadastrar."},
    {94, "KRH_BASE_MTE_TCONFRESC", "bdCHAVECONF|bdClassificacao|bdDescricao", "", "", "", "Grupo de verbas do TRCT não existe!"},
    {95, "KRH_BASE_TRUBRICAESOCIAL", "BDCHAVE|BDDESCRICAO|BDDESCRUB", "", "", "", "Rubrica do ^eSocial inválida!"},
    {96, "", "", "", "", "", ""},
    {97, "", "", "", "", "", ""},
    {98, "", "", "", "", "", "Tipo de lotação inválido!"},
    {99, "", "", "", "", "", "Motivo de situação do ^eSocial inválido!"},
    {100, "", "", "", "", "", "Motivo de rescisão do ^eSocial inválido!"},
    {101, "KRH_BASE_TDOENCAS", "BDCODDOE|BDCODTCID|BDDESCDOE", "", "", "", "Doença informada não cadastrada!"},
    {102, "KRH_BASE_TMEDICOS", "BDCODMED|BDNOMMED", "", "", "", "Médico não cadastrado! F4 para cadastrar."},
    {103, "", "", "", "", "", "Código do ASO não cadastrado! F4 para cadastrar."},
    {104, "", "", "", "", "", "Código do ASO não cadastrado! F4 para cadastrar."},
    {105, "", "", "Todas as classificações de tipos de médias sindicais", "Classificações de tipos de médias sindicais selecionados", "Não existem classificações de tipos de médias sindicais cadastrados", "Classificação para o tipo de média sindical não cadastrado! F4 para cadastrar."},
    {106, "", "", "Todos os estágios", "Estágios selecionados", "Não existem estágios cadastrados", "Estágio não cadastrado! F4 para cadastrar."},
    {107, "", "", "Todas as instituições de ensino", "Instituições de ensino selecionadas", "Não existem instituições de ensino cadastradas", "Instituição de ensino não cadastrada! F4 para cadastrar."},
    {108, "", "", "Todos os agentes de estágio", "Agentes de estágio selecionados", "Não existem agentes de estágio cadastrados", "Agente de estágio não cadastrado! F4 para cadastrar."},
    {109, "", "", "", "", "", ""},
    {110, "", "", "", "", "", "Agente químico informado não é válido!"},
    {111, "", "", "", "", "", "Código de análise informado não é válido para este agente químico!"},
    {112, "", "", "", "", "", "Código do ASO não cadastrado! F4 para cadastrar."},
    {113, "", "", "", "", "", "Estabilidade não lançada. F4 para lançar!"},
    {114, "", "", "", "", "", "Condição diferenciada de trabalho não lançada. F4 para lançar!"},
    {115, "", "", "", "", "", ""},
    {116, "KRH_EMP_TACCONV", "BDCODACCONV|BDDSC", "Todos os acordos/convenções coletivos (dissídios)", "Acordos/convenções selecionados", "", "Acordo/convenção coletiva (dissídio) não cadastrada! F4 para cadastrar."},
    {117, "", "", "", "", "", ""},
    {118, "", "", "", "", "", ""},
    {119, "VW_KRH_EMP_TDEP_REF", "BDCODDPN|BDNOMEDPN", "Todos os dependentes de planos de saúde", "Dependentes de planos de saúde selecionados", "Não existem dependentes de planos de saúde cadastrados", "Dependente não cadastrado. Verifique se ele está configurado para plano de saúde! F4 para cadastrar."},
    {120, "", "", "", "", "", "Fator de risco não lançado para a condição diferenciada de trabalho. F4 para lançar!"},
    {121, "", "", "", "", "", "Risco ocupacional inválido!"},
    {122, "", "", "", "", "", "EPI não lançado para a fator de risco informado. F4 para lançar!"},
    {123, "", "", "Todos os planos de troca de verbas", "Planos de troca de verbas selecionados", "Não existem planos de trocas de verbas cadastrados", "Plano de troca de verbas não cadastrado. F4 para cadastrar!"},
    {124, "", "", "Todas as verbas de troca do plano", "Verbas para troca selecionadas", "Não existem verbas para troca nesse plano", "Verba para troca não cadastrado. F4 para cadastrar!"},
    {125, "", "", "Todas os índices de correção para médias", "Índices de correção para médias selecionados", "Não existem índices de correção para médias", "Índice de correção para médias não cadastrado. F4 para cadastrar!"},
    {126, "", "", "Todos os percentuais por sindicato", "Percentuais por sindicato selecionados", "Não existem percentuais cadastrados para esse sindicato", "Percentual não cadastrado para esse sindicato. F4 para cadastrar!"},
    {127, "", "", "", "", "", ""},
    {128, "", "", "", "", "", ""},
    {129, "", "", "", "", "", ""},
    {130, "", "", "", "", "", ""},
    {131, "KRH_BASE_TSERVTERC", "bdCODSERV|BDDATASERV|BDDESCTIPOSERV", "", "", "", "Serviço não lançado! F4 para lançar."},
    {132, "KRH_BASE_TSTATUSQC_ESOCIAL", "BDSTATUSQC|BDDESCQC", "Todos os status de qualificação cadastral", "Status selecionados", "", "Status de qualificação cadastral informado não existe!"},
    {133, "KRH_BASE_TAVISOPREVIO", "BDCODAVP|BDDESCPAVP", "", "", "", "Aviso prévio não cadastrado. "},
    {134, "KRH_BASE_TAMBIENTETRABALHO", "BDCODAMB|BDDESCAMB", "", "", "", "Ambiente de trabalho não cadastrado. F4 para cadastrar!"},
    {135, "", "", "", "", "", "Motivo de rescisão do eSocial doméstico não cadastrado!"},
    {136, "", "", "", "", "", "Descrição da natureza de Lesão não cadastrada!"},
    {137, "", "", "", "", "", "Dependente não cadastrado! F4 para cadastrar."},
    {138, "", "", "", "", "", ""},
    {139, "", "", "", "", "", "Autoridade pública não cadastrada! F4 para cadastrar."},
    {140, "", "", "", "", "", "A CAT de origem deve ser diferente do código que está sendo alterado!"},
    {141, "", "", "", "", "", "Código do exame não cadastrado! F4 para cadastrar."},
    {142, "KRH_BASE_TMOTESOCIAL_ENT", "BDCODMOTESENT|BDDESCMOTESENT", "", "", "", "Motivo de rescisão do ^eSocial inválido!"},
    {143, "", "", "", "", "", "Código de previdência complementar não cadastrado! F4 para cadastrar."},
    {144, "", "", "", "", "", "Código de previdência complementar não cadastrado! F4 para cadastrar."},
    {145, "", "", "Todas as categorias eSocial", "Categorias eSocial selecionadas", "Não existem categorias eSocial cadastradas", "Categoria e^Social não cadastrada!"},
    {146, "KRH_EMP_TINTERMITENTE", "BDCODCONTTI|BDDESCCONTRATOTI", "Todos os contratos de trabalho intermitente", "Contratos de trabalho intermitente selecionados", "Não existem contratos de trabalho intermitente cadastrados", "Contrato de trabalho intermitente não cadastrado! F4 para cadastrar.\r^Verifique se a competência de cálculo está dentro data de vigência do contrato."},
    {147, "", "", "Todas as entidades adicionadas", "Entidades adicionadas selecionadas", "Não existem entidades adicionadas cadastradas", "Entidade adicionada não cadastrada! F4 para cadastrar."},
    {148, "", "", "Todas as instituições de ensino", "Instituições de ensino selecionadas", "Não existem instituições de ensino cadastradas", "Instituição de ensino não cadastrada! F4 para cadastrar."},
    {149, "", "", "Todos os itens", "Itens de cálculos selecionados", "", "Item de cálculo não cadastrado! F4 para cadastrar."},
    {150, "", "", "Todos os aceites", "Aceites selecionados", "Não existem aceites cadastrados", "Aceite para contrato de trabalho intermitente não cadastrado! F4 para cadastrar."},
    {151, "", "", "", "", "", ""},
    {152, "", "", "Todas as configurações", "Configurações selecionadas", "Não existem configurações cadastradas", "Configuração não cadastrada! F4 para cadastrar."},
    {153, "", "", "", "", "", "Incidência de ^Previdência ^Social inválida!"},
    {154, "", "", "", "", "", "Incidência de FGTS inválida!"},
    {155, "", "", "", "", "", "Incidência de IRRF inválida!"},
    {156, "", "", "", "", "", "Incidência de sindicato inválida!"},
    {157, "", "", "Todos os Fpas/Terceiros", "Fpas/Terceiros selecionados", "Não existem Fpas/Terceiros cadastrados", "Fpas/Terceiro não cadastrado! F4 para cadastrar."},
    {158, "", "", "Todos os contratos/prorrogações", "Contratos/prorrogações selecionados", "", ""},
    {159, "", "", "Todos os lançamentos", "Lançamentos trabalhadores avulsos selecionados", "", ""},
    {160, "KRH_BASE_TCUSTOM", "BDCODTPCC|BDNOMETOM|BDCNPJTOM", "Todos os Centros/Tomadores", "Tomadores selecionados", "Não existem tomadores cadastrados", "Centro de custo/tomador não cadastrado! F4 para cadastrar."},
    {161, "KRH_EMP_BUSINESSSEGMENT", "BDCODIGO|BDDESCBUSINESS", "Todos os business segment", "Business Segment selecionados", "", "Business Segment não cadastrado! F4 para cadastrar."},
    {162, "", "", "", "", "", ""},
    {163, "", "", "", "", "", "Diagnóstico do ^eSocial inválido!"},
    {164, "", "", "", "", "", "Treinamento do ^eSocial inválido!"},
    {165, "", "", "", "", "", "Treinamento  inválido!"},
    {166, "", "", "", "", "", ""},
    {167, "", "", "", "", "", "PPP não lançada! F4 para lançar."},
    {168, "", "", "", "", "", "Incidência de CPRP inválida!"},
    {169, "KRH_CAD_TIPOREVEZAMENTO", "BDCODREVEZAMENTO|BDDESCRICAO|BDTRABALHA|BDFOLGA", "Todos os tipos de revezamento", "", "", "Tipo de revezamento não cadastrado! F4 para cadastrar."},
    {170, "", "", "", "", "", "Código de arquivo do KALVO Social não cadastrado"},
    {171, "", "", "", "", "", "Código de arquivo do KALVO Social não cadastrado!"},
    {172, "KRH_BASE_TRECLAMATORIA", "BDCODRT|BDNUMEROPROCESSO", "Todos os processos", "Processos judiciais selecionados", "Não existem processos cadastrados", "Processo judicial não cadastrado! F4 para cadastrar."},
    {173, "KRH_BASE_TIPOCONTRATO_JUD", "BDCODCONTRATO|BDDESCCONTRATO", "Todos os tipos de contratos", "Tipos de contratos selecionados", "Não existem tipos cadastrados", "Tipo de contrato não cadastrado! F4 para cadastrar."},
    {174, "", "", "Todos os processos trabalhistas", "Processos judiciais selecionados", "Não existem processos trabalhistas cadastrados", "Processo trabalhista não cadastrado! F4 para cadastrar."},
    {175, "", "", "Todos os dependentes", "Dependentes selecionados", "Não existem dependentes cadastrados", "Dependente não cadastrado! F4 para cadastrar."},
    {176, "", "", "Todos os vínculos de contratos", "Vínculos de contratos selecionados", "Não existem vínculos de contratos cadastrados", "Vínculo de contrato não cadastrado! F4 para cadastrar."},
    {177, "", "", "Todos os vínculos de contratos", "Vínculos de contratos selecionados", "Não existem vínculos de contratos cadastrados", "Vínculo de contrato não cadastrado. Verifique o CPF do colaborador!"},
    {178, "", "", "Todas as categorias para reclamatória", "Categorias para reclamatória selecionadas", "Não existem categorias para reclamatória cadastradas", "Categoria não cadastrada!"},
    {179, "KRH_BASE_TREPERCUSSAOPROC", "BDCODREPERCPROC|BDDESCREPERCPROC", "Todas as repercussões trabalhistas", "Repercussões trabalhistas selecionadas", "Não existem repercussões de processos trabalhistas cadastrados", "Repercussão trabalista não cadastrada! F4 para cadastrar."},
    {180, "", "", "", "", "", ""},
    {181, "", "", "Todas as remunerações trabalhistas", "Remunerações trabalhistas selecionadas", "Não existem remunerações de processos trabalhistas cadastrados", ""},
    {182, "TRT_CODIGORECEITA", "BDCODRECEITA|BDCODRECEITAESOC|BDDESCRECEITA", "Todas os códigos de receita", "Códigos de receita selecionados", "Não existem códigos de receita cadastrados", "Código de receita inválido!"},
    {183, "TRT_CODIGORECEITA_IRRF", "BDCODRECEITA|BDCODRECEITAESOC|BDDESCRECEITA", "Todos os códigos de receita", "", "Não existem códigos de receita cadastrados", "Código de receita inválido!"},
    {184, "KRH_BASE_TTRIBUTACAOBENEFEXTERI", "BDCODCLAEXT|BDDESCCLAEXT", "Todos os tipos de classificação tributária", "", "", ""},
    {185, "KRH_BASE_TRELCONF", "BDCODRELCONF|BDTITULOREL", "Todos os relatórios configuráveis", "", "", ""},
    {186, "", "", "", "", "", ""},
    {187, "", "", "", "", "", ""},
    {188, "KRH_EMP_TACCONV_PARC", "BDPARCELA", "", "", "", ""},
    {189, "KRH_EMP_TACCONV_ADV", "BDCODIGO|BDNOMEADV", "", "", "", ""},
    {190, "", "", "", "", "", ""},
    {191, "KRH_INTEGRA_API", "BDAPI|BDUSUARIO", "Todas as configurações de itegrações de API", "", "", ""},
    {192, "KRH_BASE_TORIGEM_REEMBOLSO", "BDCODIGO|BDDESCRICAO", "Todas as origens de reembolso", "", "", "Origem de reembolso inválido!"},
    {193, "", "", "", "", "", "Incidência de PIS inválida!"},
    {194, "TTIPOPROCESSOSAUTOMATIZADOS", "BDCODIGO|BDDESCRICAO", "Todos os tipos de processos automatizados", "Tipos de processos automatizados selecionados", "Não existem tipos de processos automatizados cadastrados", ""},
    {195, "TPROCESSOSAUTOMATIZADOS", "BDCODIGO|BDDESCRICAO", "Todos os processos automatizados", "Processos automatizados selecionados", "Não existem processos automatizados cadastrados", ""},
    {196, "SP_GET_DESC_CAMPOS_DOWNLOAD", "BDCODTABELA|BDDESC", "", "Campos selecionados", "Não existem campos importados", "Este campo não foi importado pelo eSocial download"},
    {197, "KRH_BASE_TPREPSIT_PADRAO", "BDCODSITPD|BDDESCSITPD", "Todas as prep. de situação padrão", "Preparações de situação padrão selecionados", "Não existem motivos de situação padrão cadastrados", "Preparação padrão não cadastrada!"},
    {198, "", "", "", "", "", ""},
};

// Joins the popup's field names in their order, so a column that moves is noticed as well as one
// that disappears. The separator is left out before the first name: the fields of ordinal 2 give
// "BDCODCLA|BDDESCCLA", and a popup without fields gives an empty text.
std::string Colunas(const TSearchComponent& s) {
    std::string r;
    for (const TCampoBusca& c : s.Fields) r += (r.empty() ? "" : "|") + c.FieldName;
    return r;
}

}  // namespace

// Needs no rows of its own: one walk leaves the edit empty and the other types a code that no
// record has.
class TiposCodigoRHTest : public DbTest {};

// Builds a new edit for each row and compares its popup and its three selection texts with the
// catalogue. These calls are made in the order a screen would make them, because the panel holds
// one text at a time and is overwritten by the next step.
TEST_F(TiposCodigoRHTest, EveryOrdinalPopupAndTexts) {
    // Ordinals 0 to 198 make 199 rows. The check is fatal because a catalogue of another length
    // would no longer cover the enumeration the walk is meant for.
    ASSERT_EQ(std::size(cTipos), 199u);
    for (const Tipo& t : cTipos) {
        SCOPED_TRACE(std::to_string(t.Ordinal) + " " + GetEnumName(TypeInfo<TTypeCodeRH>(), t.Ordinal));
        // The edit and its panel are created with dono as their owner, which is why nothing here
        // deletes them. A fresh owner per row keeps the state of one kind away from the next.
        TComponent dono;
        auto* ed = new TEdit_Codigo_Search_RH(&dono);
        auto* painel = new TPanel(&dono);
        ed->SetPanel(painel);
        // The kind has to be known before CreateWnd, since the popup is created with the window
        // and takes its source and columns from the kind. The panel is attached earlier so that
        // the texts have somewhere to go.
        ed->SetTipoCodigo(TTypeCodeRH(t.Ordinal));
        ed->CreateWnd();
        if (*t.Origem) {
            // Fatal on purpose: the two comparisons that follow go through this pointer.
            ASSERT_NE(ed->SearchComponent(), nullptr);
            EXPECT_EQ(ed->SearchComponent()->TableName, t.Origem);
            EXPECT_EQ(Colunas(*ed->SearchComponent()), t.Colunas);
        } else {
            EXPECT_EQ(ed->SearchComponent(), nullptr);
        }
        // With multiple selection accepted, an empty edit means everything, so Search shows the
        // "all" text instead of looking for a record. The caption must be read before
        // SetPanelMultSelect, which replaces it.
        ed->SetAceitaMultiSelecao(true);
        ed->Search();
        // An empty edit is cleared, and a cleared CPRP edit says it holds nothing.
        EXPECT_EQ(painel->Caption(), t.Ordinal == int(tcCPRP) ? std::string("Não informado.") : std::string(t.Todos));
        // Puts the text for a chosen set in the panel. The text for an empty list is not shown
        // there but asked for separately, so both can be checked after a single call.
        ed->SetPanelMultSelect();
        EXPECT_EQ(painel->Caption(), t.Selecionados);
        EXPECT_EQ(ed->MensagemMultiSelecao(), t.Nenhum);
    }
}

// A code no record has, typed with a description panel and no masters, over every ordinal: the
// kind's message by default; the rows below differ for the reason given beside them.
TEST_F(TiposCodigoRHTest, MissingRecordWalk) {
    const std::string cSemEditsMaster = "E:Programador, o EditsMaster não foi informado!";
    // Exceptions to the rule that a missing record opens a dialog with the Mensagem of its row.
    // Ordinal 2 is not listed, so it expects "D:Classe não cadastrada! F4 para cadastrar.";
    // ordinal 3 has a message in the catalogue too, but its entry here is empty because without a
    // plan master no record is looked for. A new kind that depends on masters needs an entry here.
    const std::map<int, std::string> cDiferentes = {
        // Read through masters: without them there is nothing to read (no check).
        {3, ""}, {4, ""}, {5, ""}, {11, ""}, {12, ""}, {18, ""}, {33, ""}, {37, ""}, {43, ""},
        {44, ""}, {53, ""}, {54, ""}, {59, ""}, {60, ""}, {61, ""}, {62, ""}, {119, ""},
        {67, ""}, {116, ""}, {140, ""}, {174, ""}, {175, ""}, {176, ""}, {177, ""}, {178, ""},
        // Masters that must be there: the programming exception of the kind, or its message. A
        // table kept per company (and employee) is never read without them.
        {31, "D:EditMaster não informado."}, {34, cSemEditsMaster}, {35, cSemEditsMaster}, {48, cSemEditsMaster},
        {49, cSemEditsMaster}, {76, cSemEditsMaster}, {113, cSemEditsMaster}, {114, cSemEditsMaster},
        {120, cSemEditsMaster}, {122, cSemEditsMaster}, {134, cSemEditsMaster}, {167, cSemEditsMaster},
        {83, cSemEditsMaster}, {84, cSemEditsMaster}, {85, "E:Programador, o EditMaster não foi informado!"},
        {88, "D:Programador, verifique os EditsMaster!"}, {90, cSemEditsMaster}, {91, cSemEditsMaster},
        {103, cSemEditsMaster}, {104, cSemEditsMaster}, {106, "E:EditsMaster não informado"}, {112, cSemEditsMaster},
        {141, cSemEditsMaster}, {144, cSemEditsMaster}, {146, cSemEditsMaster}, {147, cSemEditsMaster},
        {150, cSemEditsMaster},
        // The failure is the inconsistency text, not a message box.
        {137, "I:Dependente não cadastrado! F4 para cadastrar."},
        {139, "I:Autoridade pública não cadastrada! F4 para cadastrar."},
        {161, "I:Business Segment não cadastrado! F4 para cadastrar."},
        {169, "I:Tipo de revezamento não cadastrado! F4 para cadastrar."}, {192, "I:Origem de reembolso inválido!"},
        // Which of the kind's messages a missing record gives.
        {26, "D:Preparação não cadastrada! F4 para cadastrar."},
        {45, "D:Centro de custo/tomador não cadastrado! F4 para cadastrar."},
    };
    for (const Tipo& t : cTipos) {
        SCOPED_TRACE(std::to_string(t.Ordinal) + " " + GetEnumName(TypeInfo<TTypeCodeRH>(), t.Ordinal));
        TComponent dono;
        auto* ed = new TEdit_Codigo_Search_RH(&dono);
        ed->SetPanel(new TPanel(&dono));
        ed->SetTipoCodigo(TTypeCodeRH(t.Ordinal));
        // The code is typed after the kind is set and has six digits, a number that no record of
        // the schema uses. Nothing else is given, so the kinds that depend on masters show what
        // they do without them.
        ed->SetText("999999");
        // The list of dialogs is shared by the whole program. Without clearing it, the first entry
        // read below could be the message of the previous kind.
        LimpaDialogosRegistrados();
        std::string erro;
        // An exception is one of the expected outcomes, so its text is collected for comparison
        // instead of ending the walk.
        try {
            ed->Search();
        } catch (const std::exception& e) {
            erro = e.what();
        }
        // The order of the tests is a ranking: an exception hides a dialog, and a dialog hides the
        // inconsistency text. An edit that both opens a dialog and is marked inconsistent is
        // therefore recorded as "D:", and "I:" appears just for the kinds that open no dialog.
        std::string obtido = !erro.empty()                     ? "E:" + erro
                             : !DialogosRegistrados().empty()  ? "D:" + DialogosRegistrados()[0].Texto
                             : ed->Inconsistencia()            ? "I:" + ed->TextoInconsistencia()
                                                               : "";
        auto d = cDiferentes.find(t.Ordinal);
        // An entry in the map wins even when it is empty, which is how "no check" is told apart
        // from "not listed". Without an entry the message of the row is expected as a dialog, and
        // a row without a message expects silence.
        std::string esperado = d != cDiferentes.end() ? d->second : *t.Mensagem ? "D:" + std::string(t.Mensagem) : "";
        EXPECT_EQ(obtido, esperado);
        // A missing record never leaves a description behind.
        if (erro.empty()) { EXPECT_EQ(ed->Panel()->Caption(), ""); }
    }
}

// Adds a small company to the schema and the helpers that build edits for it. Company 12 with
// employee 7 is the subject of most rows; company 13 has no row here, and the tests use it as the
// company without plans.
class TiposCodigoRHDadosTest : public DbTest {
protected:
    // Several tables are kept by month. Company 12 has function plan 2 from 202201 and plan 3 from
    // 202401, and from 202401 also board plan 4, health plan 7 and cost-centre plan 9. Union 5 is
    // active from 202301 and inactive from 202405. Function 10 is inactive and 11 active. Operator
    // 44 belongs to plan 7 while 45 belongs to none. The expected values of the tests below are
    // derived from these rows, so changing one means tracing its users.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (12, 202201, 2)",
                "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (12, 202401, 3)",
                "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA, BDCODPLACONVSAU) values (12, 202401, 4, 7)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCENTROS) values (12, 202401, 9)",
                "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDINATIVA) values (3, 10, 'Analista de sistemas', 'TRUE')",
                "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDINATIVA) values (3, 11, 'Auxiliar', 'FALSE')",
                "insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDCODSEFMFG, BDDESCMFG) values (1, 'I1', 'Despedida sem justa causa')",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Demissão', 0)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (2, 'Transferência', 1)",
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB, BDCNPJSINTRAB) values (5, 'Sindicato dos comerciários', '11.222.333/0001-44')",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDINATIVO) values (5, 202301, 'FALSE')",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDINATIVO) values (5, 202405, 'TRUE')",
                "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDNRCAT) values (12, 7, 3, 'CAT-3')",
                "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDNRCAT) values (12, 7, 5, 'CAT-5')",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (9, 1, 'Obra Centro', 1)",
                "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDREFINIPAR, BDQTDMESESPAR, BDVALORPARC) values (12, 7, 1, 202403, 10, 1500.5)",
                "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDNOMEINSTEST, BDSEMFINSLUCRATIVOS, BDPRATICADESPORTIVA) values (5, 'Escola', 'FALSE', 'FALSE')",
                "insert into KRH_BASE_TINST_ESTAGIO (BDCODINSTEST, BDNOMEINSTEST, BDSEMFINSLUCRATIVOS, BDPRATICADESPORTIVA) values (6, 'Clube', 'FALSE', 'TRUE')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (12, 7, '2020-03-01')",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO) values (44, 'Operadora Sul')",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO) values (45, 'Operadora Norte')",
                "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDDESCRICAO) values (7, 44, 3, 'Enfermaria')",
                "insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDCODCONT, BDDATAINI) values (12, 7, 1, '2020-03-01')",
                "insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDCODCONT, BDDATAINI) values (12, 7, 2, '2021-03-01')",
                "insert into KRH_EMP_TCOLCON_ESTAGIO (BDCODEMP, BDCODCOL, BDCODEST, BDDATAEST) values (12, 7, 2, '2024-02-05')",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (9, 2, 'Administração', 0)"});
    }
    // The session month is a global number in the form yyyymm. June 2024 lies after the latest
    // monthly rows above, so by default plan 3 is in force and union 5 is inactive. Dialogs left
    // by an earlier test are dropped too.
    void SetUp() override {
        DbTest::SetUp();
        WP_REFERENCIA = 202406;
        LimpaDialogosRegistrados();
    }
    // The import mode and the session month are global, and some cases change them. They are put
    // back here even if a test stops at a fatal assertion, so that no later suite inherits them;
    // the base class is closed down last.
    void TearDown() override {
        SetImportandoConcorrentes(false);
        WP_REFERENCIA = 0;
        DbTest::TearDown();
    }
    // Owner of the edits and panels the helpers create. It lives as long as the fixture object,
    // which is new for each test, so the lambdas of a test may keep plain pointers to them.
    TComponent Dono;
    // The component's name matters as well as its kind: where a condition is built without a
    // column name, the column is derived from the name, so "edtCODEMP" leads to BDCODEMP.
    TEdit_Codigo_Search_QEV* Empresa(const std::string& prTexto) {
        auto* e = new TEdit_Codigo_Search_QEV(&Dono);
        e->Name = "edtCODEMP";
        e->SetTipoCodigo(tcEmpresas);
        e->SetText(prTexto);
        return e;
    }
    // A check's case: the kind, the code typed, what the screen sets first, and what it leaves:
    // panel|additional panel|further panels...|messages;|I:inconsistency text.
    struct Caso {
        // A full example is "Pintura|03/06/2024|2,5000||": panel, additional panel, one further
        // panel, no messages, no inconsistency. Each message ends in a semicolon. "I:" with
        // nothing after it means that the edit was marked inconsistent without a text of its own,
        // as happens when a dialog has already told the user.
        const char* Nome;
        TTypeCodeRH Tipo;
        std::string Codigo;
        // May be null when the kind needs no masters. It can also change global state such as the
        // session month, and that outlives the case, so the loop that runs such cases has to reset
        // it.
        std::function<void(TEdit_Codigo_Search_RH*)> Prepara;
        std::string Esperado;
    };
    // Flattens all that a check can leave into one text, so that one comparison also catches a
    // panel that should have stayed empty or a message that was not expected. The dialogs are
    // those recorded since the list was last cleared, and both main panels must exist.
    static std::string Resultado(TEdit_Codigo_Search_RH* e) {
        std::string r = e->Panel()->Caption() + "|" + e->PanelAdicional()->Caption() + "|";
        for (TPanel* p : e->PanelsAdicional()) r += p->Caption() + "|";
        for (const TDialogRequest& d : DialogosRegistrados()) r += d.Texto + ";";
        return r + "|" + (e->Inconsistencia() ? "I:" + e->TextoInconsistencia() : std::string());
    }
    // Types the case's code in a fresh edit of its kind and checks it.
    std::string Verifica(const Caso& c) {
        // The list is cleared before Prepara runs, so the messages in the result belong to this
        // case, including those its preparation might cause.
        LimpaDialogosRegistrados();
        auto* ed = Edit(c.Tipo);
        // The masters and switches are put in place before the code is typed and searched, because
        // the check reads them while Search runs.
        if (c.Prepara) c.Prepara(ed);
        ed->SetText(c.Codigo);
        ed->Search();
        return Resultado(ed);
    }
    // Gives the edit both panels, which Resultado reads without testing for null. The master is
    // attached after the kind, since choosing tcNenhumRH drops a master the edit already holds.
    TEdit_Codigo_Search_RH* Edit(TTypeCodeRH prTipo, TEdit* prMaster = nullptr) {
        auto* e = new TEdit_Codigo_Search_RH(&Dono);
        e->SetTipoCodigo(prTipo);
        e->SetEditMaster(prMaster);
        e->SetPanel(new TPanel(&Dono));
        e->SetPanelAdicional(new TPanel(&Dono));
        return e;
    }
};

// Compares the fragments that the edits add to their statements, without running them. A fragment
// begins with its own " and " or join keyword, so that it can be appended as it stands, and a
// builder with nothing to restrict gives an empty text rather than a half condition.
TEST_F(TiposCodigoRHDadosTest, WhereAndJoinBuilders) {
    auto* emp12 = Empresa("12");
    // Company 13 has no plan rows. For functions that gives "BDCODPLAFUC is null", which finds
    // nothing of another company's plan, whereas the operator condition is left out altogether.
    auto* emp13 = Empresa("13");
    auto* planoFuc = new TEdit_Codigo_Search_QEV(&Dono);
    planoFuc->SetTipoCodigo(tcRHFuncao);
    // The spaces around the number check that the plan is trimmed on its way into the condition: "
    // 5 " must come out as "BDCODPLAFUC = 5".
    planoFuc->SetText(" 5 ");
    auto* contribuinte = Edit(tcContribuinte);
    auto* colaborador = Edit(tcColaborador, emp12);
    colaborador->SetText("7");
    auto* dep = Edit(tcDependenteSaude);
    dep->SetEmpresaFixa("12");
    dep->SetColaboradorFixo("7");
    auto* depMal = Edit(tcDependente);
    // A fixed code has to be a number. Here the employee code is a proper 7, yet the whole
    // fragment is dropped, not just the company half, since the employee number means nothing
    // without its company.
    depMal->SetEmpresaFixa("12 or 1=1");
    depMal->SetColaboradorFixo("7");
    auto* convenio = Edit(tcOperadoraSaudeEmp);
    // The company is added to the list of masters here, while emp13 is given as the single
    // EditMaster in the table below. The condition takes the company from either place.
    convenio->AddEditsMaster(emp12, "");
    auto* generico = Edit(tcContratoTrabIntermitente);
    auto* edEmp = new TEdit(&Dono);
    edEmp->Name = "edtCODEMP";
    edEmp->SetText(" 12 ");
    auto* edNome = new TEdit(&Dono);
    edNome->SetText("O'Brien");
    auto* edData = new TEdit(&Dono);
    edData->SetText("31/02/2024");
    auto* edInjecao = new TEdit(&Dono);
    edInjecao->SetText("1 or 1=1");
    // With an empty column name the column comes from the component's name, and with an empty
    // operator the comparison is an equality: " 12 " in edtCODEMP becomes "BDCODEMP = 12". The
    // next master shows both arguments given, and its quote doubled inside the literal.
    generico->AddEditsMaster(edEmp, "", dtInteger, "");
    generico->AddEditsMaster(edNome, "BDNOME", dtString, "like");
    // 31 February is no date, so this master adds nothing. The one after it is declared as an
    // integer but holds other text and is left out in the same way, which is why the expected
    // fragment ends with the name.
    generico->AddEditsMaster(edData, "BDDATA", dtData);
    generico->AddEditsMaster(edInjecao, "BDCODCOL", dtInteger);
    // Without a list of masters the generic condition falls back on the single master, again
    // taking the column from its name.
    auto* genericoSoMaster = Edit(tcContratoTrabIntermitente, emp12);
    emp12->Name = "edtCODEMP";

    // Spacing is part of the comparison, including the long run of blanks in the middle. The 7 at
    // the end is the health plan that company 12 has in force from 202401, read from the database
    // when the condition is built.
    const std::string cConvenios =
        " and exists (select f.bdcodplaconvsau,f.bdcodoperadora from KRH_BASE_CONVENIO_OPERADORAS f                where "
        "KRH_BASE_TCONVSAUDE.bdcodconvenio = f.bdcodoperadora and f.bdcodplaconvsau = 7)";
    // Hides the fixture's Caso inside this test. Obtido is computed while the table is
    // initialised, so the edits must be fully prepared above it.
    struct Caso {
        const char* Nome;
        std::string Obtido, Esperado;
    } casos[] = {
        {"class group of contributors", Edit(tcClasse, contribuinte)->GetWhereGrupoClasse(), " and  BDGRUPOCLA in (2,3,12,11) "},
        {"class group without an RH master", Edit(tcClasse, emp12)->GetWhereGrupoClasse(), ""},
        {"function plan of the company", Edit(tcFuncaoPlanoFuncao, emp12)->GetWherePlanoFuncao(), " and BDCODPLAFUC = 3 "},
        {"company without a plan", Edit(tcFuncaoPlanoFuncao, emp13)->GetWherePlanoFuncao(), " and BDCODPLAFUC is null "},
        {"plan master", Edit(tcFuncaoPlanoFuncao, planoFuc)->GetWherePlanoFuncao(), " and BDCODPLAFUC = 5"},
        {"no master, no list", Edit(tcFuncaoPlanoFuncao)->GetWherePlanoFuncao(), ""},
        {"schedule-board plan", Edit(tcQH, emp12)->GetWherePlanoQuadro(), " and BDCODPQUA = 4 "},
        {"fixed company and employee", dep->GetWhereEmpresaColaboradorFixo(),
         " and BDCODEMP = 12 and BDCODCOL = 7 and upper(coalesce(BDCONVMEDDPN, 'FALSE')) = 'TRUE' "},
        {"fixed codes that are no numbers", depMal->GetWhereEmpresaColaboradorFixo(), ""},
        {"termination preparations", Edit(tcPrepResc)->GetWherePrepRescisao(), " and bdtipomov = 0"},
        {"beneficiary of the employee", Edit(tcBeneficiarioDirf, colaborador)->GetWhereBeneficiario(),
         " and BDCODEMP = 12 and BDCODCOL = 7"},
        {"operators of the company's plan", convenio->GetWhereConveniosEmp(), cConvenios},
        {"operators without a plan", Edit(tcOperadoraSaudeEmp, emp13)->GetWhereConveniosEmp(), ""},
        {"operators of the companies' plans", Edit(tcOperadoraSaudeEmp)->GetInnerJoinConvenios(),
         " inner join (select distinct F.BDCODOPERADORA              from KRH_BASE_CONVENIO_OPERADORAS F              join "
         "VW_KRHF_BASE_TEMPVINC E on (E.BDCODPLACONVSAU = F.BDCODPLACONVSAU)             ) conv on "
         "KRH_BASE_TCONVSAUDE.BDCODCONVENIO = conv.BDCODOPERADORA "},
        {"operators' reference", Edit(tcOperadoraSaudeEmp)->GetRefConveniosEmp(), "krh_base_tconvsaude.bdcodconvenio is not null"},
        {"generic: names, quoting, no invalid date, no injection", generico->GetWhereGenerico(),
         " and BDCODEMP = 12 and BDNOME like 'O''Brien'"},
        {"generic: the master alone", genericoSoMaster->GetWhereGenerico(), " and BDCODEMP = 12"},
        {"service takers under a company", Edit(tcTomador, emp12)->GetSearchJoins(),
         " join vw_tempresas_ref_join emp on (krh_base_tcustom.bdcodcentro = emp.bdcodcentros)"},
        {"service takers without a company", Edit(tcTomador)->GetSearchJoins(), ""},
        {"autonomous services", Edit(tcServicoAutonomo)->GetSearchJoins(),
         " left outer join TCENTROS tcus on (tcus.bdcodcentro = KRH_BASE_TSERVTERC.bdcodcentro)  left outer join "
         "ttiposervico ttipo on (ttipo.bdcodtiposerv = KRH_BASE_TSERVTERC.bdcodtiposerv) "},
        {"other kinds join nothing", Edit(tcClasse, emp12)->GetSearchJoins(), ""},
    };
    // A difference is reported under the name of its row and the loop goes on, so one run shows
    // the whole set of changed fragments.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Obtido, c.Esperado);
    }
}

// A date among the masters decides which month the plans are read for, ahead of the session month.
// The getters may change the global month while they read, but must leave it as they found it.
TEST_F(TiposCodigoRHDadosTest, PlanGettersReadTheCompetenceAndRestoreIt) {
    auto* emp12 = Empresa("12");
    auto* data = new TEdit_Date_Padrao_QEV(&Dono);
    data->SetText("15/03/2023");
    auto* ed = Edit(tcFuncaoPlanoFuncao);
    ed->AddEditsMaster(emp12, "");
    ed->AddEditsMaster(data, "");
    // March 2023 lies between the rows of 202201 and 202401, so the earlier one is still in force
    // and the answer is plan 2. With the session month it would have been 3.
    EXPECT_EQ(ed->getCodPlanoFuncaoEmpresa(tcRHFuncao), 2);   // the plan in force in March 2023
    // If the month were not restored, whatever the screen read next would be for March 2023.
    EXPECT_EQ(WP_REFERENCIA, 202406);
    // No date among the masters, so the session month 202406 applies and the later plan is found.
    // The line after it has no company either and gets 0, the value for "no plan".
    EXPECT_EQ(Edit(tcFuncaoPlanoFuncao, emp12)->getCodPlanoFuncaoEmpresa(tcRHFuncao), 3);
    EXPECT_EQ(Edit(tcFuncaoPlanoFuncao)->getCodPlanoFuncaoEmpresa(tcRHFuncao), 0);
    EXPECT_EQ(ed->getCodigoPlanoCentroCustos(), 0);   // no plan by March 2023
    // The master is read again at each call: after the date moves to March 2024, the same edit
    // finds the cost-centre plan that began in 202401.
    data->SetText("15/03/2024");
    EXPECT_EQ(ed->getCodigoPlanoCentroCustos(), 9);
    EXPECT_EQ(ed->getCodEditMasterEmpresa(), "12");
    auto* conv = Edit(tcConvenioOperadoraSaude);
    auto* operadora = Edit(tcOperadoraSaudeEmp);
    operadora->SetText("44");
    // The masters are recognised by their kind: the operator edit supplies the operator code and
    // the company edit leads to the health plan, although both are in the same list.
    conv->AddEditsMaster(emp12, "");
    conv->AddEditsMaster(operadora, "");
    EXPECT_EQ(conv->GetCodOperadora(), 44);
    EXPECT_EQ(conv->GetCodPlanoConvenioEmp(), 7);
}

// Checks the text of one popup statement in full, and then runs the statements of the remaining
// kinds against the real schema, where a misspelt table or column raises an exception.
TEST_F(TiposCodigoRHDadosTest, PopupStatementsRunOnTheSchema) {
    auto* contribuinte = Edit(tcContribuinte);
    auto* classe = Edit(tcClasse, contribuinte);
    classe->CreateWnd();
    ASSERT_NE(classe->SearchComponent(), nullptr);
    // What is typed decides the condition. A whole number, trimmed, is compared with the code
    // column; other text becomes an upper-case prefix search on the description, with its quote
    // doubled, as in the second expectation. The master's class groups stay in parentheses in
    // front, so the search cannot widen them.
    EXPECT_EQ(classe->SearchComponent()->GetSQL(" 5 "),
              "select BDCODCLA, BDDESCCLA from KRH_BASE_TCLASSE where (1 = 1 and  BDGRUPOCLA in (2,3,12,11) ) and "
              "BDCODCLA = 5 order by BDCODCLA");
    EXPECT_EQ(classe->SearchComponent()->GetSQL("o'b"),
              "select BDCODCLA, BDDESCCLA from KRH_BASE_TCLASSE where (1 = 1 and  BDGRUPOCLA in (2,3,12,11) ) and "
              "upper(BDDESCCLA) like 'O''B%' order by BDCODCLA");
    // A design-time component gets no popup.
    auto* desenho = Edit(tcClasse);
    // Must come before CreateWnd, because that is where the popup would be created.
    desenho->SetDesigning(true);
    desenho->CreateWnd();
    EXPECT_EQ(desenho->SearchComponent(), nullptr);

    // Every popup over a source of this schema runs, for a code and for a name, under a company
    // and a competence as masters.
    int rodados = 0;
    // The edits get a company as master, since many sources are kept by company or by one of its
    // plans and would otherwise go without the condition that should be tried out.
    for (int o = 0; o < 199; ++o) {
        SCOPED_TRACE(std::to_string(o) + " " + GetEnumName(TypeInfo<TTypeCodeRH>(), o));
        auto* ed = Edit(TTypeCodeRH(o), Empresa("12"));
        ed->CreateWnd();
        // Kinds without a popup are passed over and not counted.
        if (!ed->SearchComponent()) continue;
        // "1" takes the branch of the code and "ana" that of the description, so both statements
        // of a popup are executed. The results do not matter here.
        EXPECT_NO_THROW(ed->SearchComponent()->Execute("1"));
        EXPECT_NO_THROW(ed->SearchComponent()->Execute("ana"));
        ++rodados;
    }
    // Equals the number of catalogue rows with a popup source. Without this count the loop would
    // also pass if no popup were created, since it skips the kinds that have none.
    EXPECT_EQ(rodados, 58);
    // The function popup finds the function of the company's plan.
    auto* funcao = Edit(tcFuncaoPlanoFuncao, Empresa("12"));
    funcao->CreateWnd();
    funcao->SearchComponent()->Execute("aux");
    ASSERT_EQ(funcao->SearchComponent()->Linhas().size(), 1u);
    EXPECT_EQ(funcao->SearchComponent()->ValorCampo("BDCODTFUC"), "11");
}

// Runs the checks that do more than look up a code: refusing one kind of record, tolerating
// inactive ones, comparing with another edit, or composing the panel text from several columns.
TEST_F(TiposCodigoRHDadosTest, SpecialChecks) {
    auto* emp12 = Empresa("12");
    auto* empregado = new TEdit(&Dono);
    empregado->SetText("7");
    auto* atual = new TEdit(&Dono);
    atual->SetText("3");
    // Shared by the cases and empty to begin with. The loop empties it again before each case, so
    // that a date set by one does not reach the next.
    auto* competencia = new TEdit_Date_Padrao_QEV(&Dono);
    // Company, employee and the report being edited, as the origin report reads them.
    const std::function<void(TEdit_Codigo_Search_RH*)> mastersCAT = [=](TEdit_Codigo_Search_RH* e) {
        e->AddEditsMaster(emp12, "");
        e->AddEditsMaster(empregado, "");
        e->AddEditsMaster(atual, "");
    };
    // Used by the records that belong to an employee. The employee edit is created anew at each
    // call, and the pointer to the company is copied, so the function can be stored in the table
    // and run later. The instalment case shows the formatting: 202403 becomes 03/2024 and 1500.5
    // becomes R$ 1.500,50.
    const std::function<void(TEdit_Codigo_Search_RH*)> empresaEColaborador = [this, emp12](TEdit_Codigo_Search_RH* e) {
        auto* col = Edit(tcColaborador);
        col->SetText("7");
        e->AddEditsMaster(emp12, "");
        e->AddEditsMaster(col, "");
    };
    // Neighbouring rows differ in one condition, so that a failure points at the rule. Preparation
    // 1 is a termination and 2 a transfer: each is accepted in its own field and refused in the
    // other, and the panel still shows the description of a refused record, unlike that of one
    // that was not found.
    const Caso casos[] = {
        {"two panels", tcMotFGTS, "1", nullptr, "Despedida sem justa causa|I1||"},
        {"unregistered accepted", tcMotFGTS, "8", [](auto* e) { e->SetAceitaNaoCadastrado(true); }, "|||"},
        {"termination preparation", tcPrepResc, "1", nullptr, "Demissão|||"},
        {"transfer refused as termination", tcPrepResc, "2", nullptr,
         "Transferência||Não são permitidos códigos de transferência nesse campo!;|I:"},
        {"transfer accepted in import mode", tcPrepResc, "2", [](auto*) { SetImportandoConcorrentes(true); },
         "Transferência|||"},
        {"transfer", tcPrepTran, "2", nullptr, "Transferência|||"},
        {"termination refused as transfer", tcPrepTran, "1", nullptr, "Demissão||Esse não é um motivo de transferência válido!;|I:"},
        {"missing transfer", tcPrepTran, "9", nullptr, "||Preparação não cadastrada! F4 para cadastrar.;|I:"},
        {"union active at the session's month", tcSindTrab, "5", [](auto*) { WP_REFERENCIA = 202403; },
         "Sindicato dos comerciários|11.222.333/0001-44||"},
        {"union inactive at the session's month", tcSindTrab, "5", nullptr,
         "Sindicato dos comerciários|11.222.333/0001-44||I:O sindicato 5 está inativo"},
        {"union inactive at a later master month", tcSindTrab, "5",
         [competencia](auto* e) {
             // By the session month of March 2024 alone the union would be active, as in the case
             // that sets the same month without a master. The date in June 2024 lies after the row
             // of 202405, and so the union counts as inactive.
             WP_REFERENCIA = 202403;
             competencia->SetText("01/06/2024");
             e->AddEditsMaster(competencia, "");
         },
         "Sindicato dos comerciários|11.222.333/0001-44||I:O sindicato 5 está inativo"},
        {"inactive union accepted", tcSindTrab, "5", [](auto* e) { e->SetAceitaInativa(true); },
         "Sindicato dos comerciários|11.222.333/0001-44||"},
        {"union 0 where zero is accepted", tcSindTrab, "0", [](auto* e) { e->SetAceitaZero(true); }, "|||"},
        {"missing union in import mode", tcSindTrab, "8", [](auto*) { SetImportandoConcorrentes(true); }, "|||"},
        {"origin report other than the current one", tcCATOrigem, "5",
         mastersCAT,
         "|||"},
        {"origin report that is the current one", tcCATOrigem, "3",
         mastersCAT,
         "|||I:A CAT de origem deve ser diferente do código que está sendo alterado!"},
        {"origin report missing", tcCATOrigem, "4",
         mastersCAT,
         "|||I:CAT não lançada!"},
        {"active function", tcFuncaoPlanoFuncao, "11", [emp12](auto* e) { e->SetEditMaster(emp12); }, "Auxiliar|||"},
        {"inactive function", tcFuncaoPlanoFuncao, "10", [emp12](auto* e) { e->SetEditMaster(emp12); },
         "Analista de sistemas||A função 10 - ^Analista ^de ^sistemas está inativa!;|I:"},
        {"inactive function while loading", tcFuncaoPlanoFuncao, "10",
         [emp12](auto* e) {
             e->SetEditMaster(emp12);
             // A record being loaded may hold a function that has become inactive since it was
             // saved. While the flag is set the code is shown without a message and without
             // marking the edit.
             e->SetIsLoad(true);
         },
         "Analista de sistemas|||"},
        {"inactive function the screen lets through", tcFuncaoPlanoFuncao, "10",
         [emp12](auto* e) {
             e->SetEditMaster(emp12);
             // The handler's last argument says whether an inactive function blocks the edit.
             // Setting it to false keeps the message but leaves the edit consistent, so the
             // expected text ends without "I:".
             e->OnVerificaInativa = [](TComponent*, bool&, bool& bloquear) { bloquear = false; };
         },
         "Analista de sistemas||A função 10 - ^Analista ^de ^sistemas está inativa!;|"},
        {"missing function", tcFuncaoPlanoFuncao, "12", [emp12](auto* e) { e->SetEditMaster(emp12); },
         "||Função não cadastrada! F4 para cadastrar.;|I:"},
        {"missing function in import mode", tcFuncaoPlanoFuncao, "12",
         [emp12](auto* e) {
             e->SetEditMaster(emp12);
             // In import mode a code that is not found is passed over in silence, since there is
             // nobody to answer a dialog for each record. The switch is global and is turned off
             // by the loop before the next case.
             SetImportandoConcorrentes(true);
         },
         "|||"},
        {"composed instalment panel", tcParcelamentos, "1", empresaEColaborador, "Início: 03/2024. Parcelas: 10. Valor: R$ 1.500,50|||"},
        {"institution that is neither non-profit nor sports", tcInstEstagioEntAdic, "5", nullptr,
         "Escola||A Instituição selecionada não é uma entidade educativa sem fins lucrativos ou de prática desportiva.\r^Verifique as informações!;|I:"},
        {"sports institution", tcInstEstagioEntAdic, "6", nullptr, "Clube|||"},
        {"internship of the employee", tcEstagio, "2",
         empresaEColaborador,
         "Início: 05/02/2024|||"},
        {"contract", tcContratoTrabVerdeAmarelo, "1",
         empresaEColaborador,
         "Contrato|||"},
        {"extension", tcContratoTrabVerdeAmarelo, "2",
         empresaEColaborador,
         "Prorrogação|||"},
        {"operator of the company's plan", tcOperadoraSaudeEmp, "44", [emp12](auto* e) { e->AddEditsMaster(emp12, ""); },
         "Operadora Sul|||"},
        {"operator outside the company's plan", tcOperadoraSaudeEmp, "45", [emp12](auto* e) { e->AddEditsMaster(emp12, ""); },
         "||Operadora não vinculada ao plano de saúde selecionado!;|I:"},
        {"agreement of the operator in the plan", tcConvenioOperadoraSaude, "3",
         [this, emp12](auto* e) {
             // Agreement 3 exists for operator 44 inside plan 7. The operator comes from this edit
             // and the plan from the company, so the agreement is not identified until both are
             // among the masters.
             auto* op = Edit(tcOperadoraSaudeEmp);
             op->SetText("44");
             e->AddEditsMaster(emp12, "");
             e->AddEditsMaster(op, "");
         },
         "Enfermaria|||"},
        {"service taker", tcSomenteTomadores, "1", [emp12](auto* e) { e->SetEditMaster(emp12); }, "Obra Centro|||"},
        {"cost centre that is no taker", tcTomadorEmpresa, "2", [emp12](auto* e) { e->SetEditMaster(emp12); },
         "Administração||O centro de custo informado não é um tomador de serviço!;|I:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Some preparations change the session month, the import mode or the shared date. These
        // are reset before each case, not after it, so that a row gives the same result wherever
        // it stands in the table.
        WP_REFERENCIA = 202406;
        SetImportandoConcorrentes(false);
        competencia->SetText("");
        EXPECT_EQ(Verifica(c), c.Esperado);
    }
}

// Walks the life of an edit: what its window sets up, how keys are passed on, what happens on
// leaving it, how it follows its master, and the events around a search.
TEST_F(TiposCodigoRHDadosTest, WindowKeysExitAndMasters) {
    // Written here because no other test of the suite needs classes. Group 3 belongs to the
    // contributor groups and group 1 does not, which is what the exit check below relies on.
    Script({"insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (70, 'Autônomo', 3)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (71, 'Empregado', 1)"});
    // Hints and digits the window sets by kind.
    auto* sind = Edit(tcSindTrab);
    // The limits are read after CreateWnd, as it is the window that applies what the kind
    // prescribes.
    sind->CreateWnd();
    EXPECT_EQ(sind->MaxLength(), 6);
    EXPECT_EQ(sind->Casas(), 6);
    EXPECT_EQ(sind->Width(), 52);
    auto* serv = Edit(tcServicoAutonomo);
    // The hint of the screen is set first to show that the window appends its own text to it and
    // does not replace it.
    serv->SetHint("F9");
    serv->CreateWnd();
    EXPECT_EQ(serv->Hint(), "F9 Ctrl+F9 = Consulta filtrada de lançamentos por competência");
    // This hint is there without CreateWnd, so it comes from choosing the kind. By the convention
    // of VCL hints the text before the bar is the short one, and an empty first half leaves just
    // the long one.
    EXPECT_EQ(Edit(tcMotFGTS)->Hint(), "|F9=Consulta   Ctrl+F9=Consulta movimentações");
    // Clearing: the service kinds' empty date and rate, the CPRP text.
    serv->PanelsAdicional().push_back(new TPanel(&Dono));
    serv->Clear();
    EXPECT_EQ(serv->PanelAdicional()->Caption(), "  /  /    ");
    EXPECT_EQ(serv->PanelsAdicional()[0]->Caption(), "  0,0000");
    EXPECT_EQ(serv->PanelsAdicional()[0]->Alignment(), taRightJustify);

    // Keys: the keypad reaches the popup as characters, navigation keys do not, Ctrl+F9 opens the
    // second lookup, and only the exact class hands the key to the grid.
    auto* motivo = Edit(tcMotFGTS);
    motivo->CreateWnd();
    int grade = 0;
    // The grid handler counts calls, so that the same loop can check the popup and the grid.
    motivo->OnKeyDownGrid = [&](TObject*, Word&, TShiftState) { ++grade; };
    // Popup is the character expected to arrive there, and an empty text means that the key was
    // not passed on. The same letter appears twice: 'A' alone is forwarded, and with Ctrl it is
    // not.
    struct Tecla {
        Word Codigo;
        TShiftState Shift;
        std::string Popup;
    } teclas[] = {{0x6E, 0, ","}, {0x6C, 0, "."}, {0x63, 0, "3"}, {0x6A, 0, "*"}, {0x25, 0, ""}, {0x2E, 0, ""},
                  {'A', 0, "A"}, {'A', ssCtrl, ""}, {0x71, 0, ""}};
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(t.Codigo);
        // Empties the last key the popup received. Otherwise a key that is not forwarded would
        // still show the character of the row before it, and the expected empty text could not be
        // told from a stale one.
        motivo->SearchComponent()->Execute("");
        // KeyDown takes the key by reference and may change it, so the table entry is copied
        // first.
        Word k = t.Codigo;
        motivo->KeyDown(k, t.Shift);
        EXPECT_EQ(motivo->SearchComponent()->UltimaChave(), t.Popup);
    }
    // The grid receives all the keys of the table, including those the popup ignored: forwarding
    // to one does not replace the other.
    EXPECT_EQ(grade, int(std::size(teclas)));
    // Requests to open a screen are kept in a static list. Clearing it makes the single entry
    // checked below the one caused by this key.
    TPackages_Padrao_QEV::Pedidos().clear();
    Word f9 = 0x78;
    // The lookup is given the code column of the edit's own kind, so that it can show the
    // movements for that code.
    motivo->KeyDown(f9, ssCtrl);
    ASSERT_EQ(TPackages_Padrao_QEV::Pedidos().size(), 1u);
    EXPECT_EQ(TPackages_Padrao_QEV::Pedidos()[0].Classe, "TfrConsultaMovFGTS");
    EXPECT_EQ(TPackages_Padrao_QEV::Pedidos()[0].Coluna, "BDCODMFG");

    // Exit: a class outside the master's people is refused (the class check's own message) and
    // the edit emptied; the grid learns whether the edit left consistent.
    auto* terceiro = Edit(tcTerceiro);
    auto* classe = Edit(tcClasse, terceiro);
    bool saiu = false, consistente = false;
    // Records both the call and its argument, since a handler that was never called would
    // otherwise look the same as one told "inconsistent".
    classe->OnExitGrid = [&](TObject*, bool c) {
        saiu = true;
        consistente = c;
    };
    classe->SetText("71");
    // Class 71 exists but is of group 1, so the search finds it and the rule of the master refuses
    // it. The edit is emptied, and an empty edit counts as consistent: that is why the grid is
    // told true. The last dialog is read because others may have been recorded before it in this
    // test.
    classe->DoExit();
    EXPECT_EQ(classe->Text(), "");
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Esta classe não pertence aos autônomos/terceiros.");
    EXPECT_TRUE(saiu && consistente);
    // Class 70 is of group 3, which the master accepts, so the code stays in the edit.
    classe->SetText("70");
    classe->DoExit();
    EXPECT_EQ(classe->Text(), "70");

    // Master changes: enabled only while the employee master holds a code; a frozen label keeps both.
    auto* colaborador = Edit(tcColaborador);
    auto* dep = Edit(tcDependente, colaborador);
    auto* rotulo = new TLabel_Padrao_QEV(&Dono);
    dep->SetLabel(rotulo);
    dep->SetText("4");
    // Called by hand because setting the master's text does not by itself stand for the change
    // event here. Without an employee a dependant's code has no meaning, so the edit and its label
    // are disabled and the "4" is dropped.
    dep->ChangeEditSearch();
    EXPECT_FALSE(dep->Enabled());
    EXPECT_FALSE(rotulo->Enabled());
    EXPECT_EQ(dep->Text(), "");
    colaborador->SetText("7");
    dep->ChangeEditSearch();
    EXPECT_TRUE(dep->Enabled());
    EXPECT_TRUE(rotulo->Enabled());
    // A frozen label stops the edit from following its master: the employee is emptied again, yet
    // the edit stays enabled, where it was disabled before.
    rotulo->SetCongelado(true);
    colaborador->SetText("");
    dep->ChangeEditSearch();
    EXPECT_TRUE(dep->Enabled());

    // The search events: a column read from the record found, and the flag that marks the edit.
    auto* fgts = Edit(tcMotFGTS);
    std::string lido;
    // Columns asked for before the search are read along with the record, and their values are
    // available in the same list afterwards.
    fgts->OnBeforeSearch = [](TObject*, TCamposProcurar& c, bool&) { c.Add("BDCODSEFMFG"); };
    fgts->OnAfterSearch = [&](TObject*, TCamposProcurar& c, bool& marcar) {
        lido = c.ValorDe("BDCODSEFMFG");
        // The handler can mark the edit although the record was found, so a screen may refuse a
        // code by a rule of its own.
        marcar = true;
    };
    fgts->SetText("1");
    fgts->Search();
    EXPECT_EQ(lido, "I1");
    EXPECT_TRUE(fgts->Inconsistencia());
    // A kind of no check keeps the code; tcNenhumRH drops the master.
    auto* nenhum = Edit(tcVerbas, colaborador);
    nenhum->SetText("12");
    nenhum->Search();
    EXPECT_FALSE(nenhum->Inconsistencia());
    nenhum->SetTipoCodigo(tcNenhumRH);
    EXPECT_EQ(nenhum->EditMaster(), nullptr);
}

// For each kind that offers a list to pick from, compares the caption and the statement and then
// runs the statement on the schema. A kind without a list, or without the master its list depends
// on, must say so by returning false.
TEST_F(TiposCodigoRHDadosTest, SelectionListsRunOnTheSchema) {
    auto* emp12 = Empresa("12");
    auto* emp13 = Empresa("13");
    // Shared start of two expected statements, with 9 as the cost-centre plan and 12 as the
    // company. Closed with ")" it lists the cost centres and gives 2 rows; closed with ",1)" it
    // keeps the service takers and gives 1, because "Administração" is stored with type 0.
    const std::string cTomador = "select BDCODIGO \"Código\",BDDESCRICAO \"Descrição\" from SP_SELECAO_TOMADOR(9,12";
    // Tem is the expected return value. The caption can be set even when it is false: company 13
    // leads to a title but has no cost-centre plan to build the statement from. A Linhas of -1
    // means that the rows are not counted, because their number does not come from the inserts
    // above.
    struct Caso {
        TTypeCodeRH Tipo;
        TEdit* Master;
        bool Tem;
        std::string Caption, SQL;
        int Linhas;
    } casos[] = {
        {tcClasse, nullptr, true, "Seleção de classes",
         "select BDCODCLA \"Código\", BDDESCCLA \"Descrição\" from KRH_BASE_TCLASSE order by BDCODCLA", -1},
        {tcSindTrab, nullptr, true, "Seleção de sindicatos",
         "select BDCODSINTRAB \"Código\", BDDESCSINTRAB \"Nome\" from KRH_BASE_TSINDTRAB order by BDCODSINTRAB", 1},
        {tcPrepSit, nullptr, true, "Seleção de preparações de situação",
         "select BDCODSIT \"Código\", BDDESCSIT \"Descrição\"  from KRH_BASE_TPREPSIT", -1},
        {tcOperadoraSaudeDestaque, nullptr, true, "Seleção de operadoras de saúde",
         "select BDCODCONVENIO \"Código\", BDDESCRICAO \"Descrição\" from KRH_BASE_TCONVSAUDE order by BDCODCONVENIO", -1},
        {tcTipoConvenioOperadoraSaude, nullptr, true, "Seleção de tipos de convênio",
         "select BDCODTIPOCONV \"Código\", BDDESCTIPOCONV \"Nome\" from KRHM_BASE_TTIPOCONVENIO order by BDCODTIPOCONV", -1},
        {tcStatusQC, nullptr, true, "Seleção de status da qualificação cadastral",
         "select BDSTATUSQC \"Código\", BDDESCQC \"Descrição\" from KRH_BASE_TSTATUSQC_ESOCIAL order by BDSTATUSQC", -1},
        {tcFuncaoPlanoFuncao, emp12, true, "Seleção de funções",
         "select BDCODTFUC \"Código\", BDDESCTFUC \"Descrição\" from SP_FUNCOES_PLANO_EMP (12, null,202406)", 2},
        {tcFuncaoPlanoFuncao, nullptr, false, "", "", 0},
        {tcTomador, emp12, true, "Seleção de centros de custos",
         "select BDCODTPCC \"Código\", BDNOMETOM from VW_TOMADORES where BDCODCENTRO = 9", 1},
        {tcTomadorEmpresa, emp12, true, "Seleção de centros de custos", cTomador + ") order by BDCODIGO", 2},
        {tcSomenteTomadores, emp12, true, "Seleção de tomadores", cTomador + ",1) order by BDCODIGO", 1},
        {tcTomadorEmpresa, emp13, false, "Seleção de centros de custos", "", 0},
        {tcTomador, nullptr, false, "", "", 0},
        {tcMotAumSal, nullptr, false, "", "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(GetEnumName(TypeInfo<TTypeCodeRH>(), int(c.Tipo)));
        // A new object per case, so that a caption or statement left by the previous kind cannot
        // pass for this one's.
        TConsultaGridSelecaoRH g;
        EXPECT_EQ(Edit(c.Tipo, c.Master)->SetConsultaDAO(g), c.Tem);
        EXPECT_EQ(g.Caption, c.Caption);
        EXPECT_EQ(g.SQL, c.SQL);
        // Without a list the statement is empty and there is nothing to run.
        if (!c.Tem) continue;
        TSQLMGR q(nullptr, g.Modulo);
        // The statement runs through the module the list itself names, as the selection grid would
        // do. It is fatal on failure, since a row count after an error would mean nothing.
        ASSERT_NO_THROW(q.CommandText(g.SQL, 0));
        if (c.Linhas >= 0) { EXPECT_EQ(q.RecordCount(), c.Linhas); }
    }
}

// Checks whose record the kind's manager reads, scoped by the masters the manager takes.
class TiposCodigoRHGerentesTest : public TiposCodigoRHDadosTest {
protected:
    // Calls the parent's setup first, because two of the statements update rows created there: the
    // name of company 12 and the CPF of employee 7. The rest adds one or two records per kind, as
    // few as are needed to tell a hit from a miss.
    static void SetUpTestSuite() {
        TiposCodigoRHDadosTest::SetUpTestSuite();
        // Employees 7 and 8 carry the same CPF and 9 a different one, and the contract checks
        // depend on that. The claim entries receive their numbers in the order of insertion, so
        // moving those two lines would change which one is entry 1, with its dependant, link and
        // category.
        Script({"insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (252105, 'Administrador')",
                "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (3, '2024-04-21', 'Tiradentes')",
                "insert into KRH_BASE_TPLANO_LPL (BDCODPLPL, BDDESCPLPL) values (2, 'Planilha mensal')",
                "insert into KRH_BASE_TCONF_IMP_SERV (BDCODIMPSERV, BDDESCIMPSERV) values (4, 'Serviços da prefeitura')",
                "insert into KRH_BASE_CAMPO_TTABELA (BDCODTABELA, BDTABELA, BDCAMPO, BDDESC) values (6, 'KRH_EMP_TCOLCON', 'BDNOMCOL', 'Nome do colaborador')",
                "insert into KRH_BASE_TCALCVESP_PADRAO (BDCODCTP, BDCODCIT, BDCODCVE, BDCODVER) values (1, 2, 3, 40)",
                "insert into KRH_BASE_TPLACONFVERBAPONTO (BDCODPLACONF, BDDESCRICAO) values (5, 'Ponto')",
                "insert into KRH_BASE_TPLACONFVERBAPONTOITEM (BDCODPLACONF, BDORDEM, BDCODVER) values (5, 1, 40)",
                "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS) values (8, 100, 'Salário base')",
                "insert into KRH_BASE_TSINDTRAB_INDICES (BDCODSINTRAB, BDCODLANIND) values (5, 1)",
                "insert into KRH_BASE_ASO_AGENTEQUIMICO (BDCODAGENTE, BDDESCAGENTE) values (11, 'Benzeno')",
                "insert into KRH_BASE_ASO_ANALISE (BDCODAGENTE, BDCODANALISE, BDDESCANALISE) values (11, 2, 'Ácido trans,trans-mucônico')",
                "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF, BDDATANOTIF) values (12, 7, 1, 1, '2024-05-10')",
                "insert into KRH_BASE_TTPACCONV (BDCODTPACCONV, BDTPACCONV, BDDESCTPACCONV) values (1, 'A', 'Acordo coletivo')",
                "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDCODTPACCONV, BDDTACCONV, BDCOMPACCONV) values (12, 1, 1, '2024-03-15', '2024-03-01')",
                "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDCODTPACCONV, BDCOMPACCONV) values (12, 2, 1, '2024-05-01')",
                "insert into TATVMUNICIPAL (BDCODATVM, BDDESCATVM) values (17, 'Pintura')",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDCODATVM, BDPERCISS) values (12, 30, 4, '2024-06-03', 17, 2.5)",
                "update TEMPRESAS_REF set BDNOMEMP = 'Comercial Doze' where BDCODEMP = 12",
                "insert into KRH_EMP_TRDE (BDCODRDE, BDDATAEMIRDE, BDCODEMP, BDREFRDE) values (1, '2024-06-05', 12, 202406)",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (12, 7, 202001, 'Carla Dias')",
                "insert into KRH_EMP_TRDT (BDCODEMP, BDCODCOL, BDCODRDT, BDCOMPRDT, BDDATAEMIRDT) values (12, 7, 2, 202406, '2024-06-06')",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (12, 7, 1)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (12, 7, 1, 202001, 'Lia Dias')",
                "insert into KRH_BASE_TPLANO_CONVSAUDE (BDCODPLACONVSAU, BDDESCRICAO) values (7, 'Plano da matriz')",
                "insert into TRT_CODIGORECEITA (BDCODRECEITA, BDCODRECEITAESOC, BDDESCRECEITA) values (113851, 113851, 'Contribuição previdenciária')",
                "insert into TRT_CODIGORECEITA_IRRF (BDCODRECEITA, BDCODRECEITAESOC, BDDESCRECEITA) values (5936, 593656, 'Decisão da Justiça do Trabalho')",
                "insert into TTIPOPROCESSOSAUTOMATIZADOS (BDCODIGO, BDDESCRICAO) values (1, 'Cálculos')",
                "insert into TPROCESSOSAUTOMATIZADOS (BDCODIGO, BDDESCRICAO) values (2, 'Folha mensal')",
                "insert into KRH_INTEGRA_API (BDCODEMP, BDAPI, BDUSUARIO, BDTOKEN) values (12, 1, 'rh@doze', 'tk-secreto')",
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values (12, 7, 1, 9, 1, '2024-01-02')",
                "update KRH_EMP_TCOLCON set BDCPFCOL = '111.222.333-44' where BDCODEMP = 12 and BDCODCOL = 7",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values (12, 8, '2022-05-02', '111.222.333-44', 'M-8')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values (12, 9, '2022-05-02', '555.666.777-88', 'M-9')",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (12, 8, 202205, 101)",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (12, 9, 202205, 101)",
                "update or insert into KRH_ESOCIAL_TCATEGORIA (BDCODIGO, BDDESCRICAO) values (101, 'Empregado - Geral') matching (BDCODIGO)",
                // Claim entries numbered on insert: 1 and 2.
                "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL, BDNOMCOL) values (12, 1, '111.222.333-44', 7, 'Carla Dias')",
                "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDNOMCOL) values (12, 1, '999.888.777-66', 'Rui Prado')",
                "insert into KRH_EMP_TRECLAMATORIA_DEP (BDCODEMP, BDCHAVE, BDCODDEP) values (12, 1, 1)",
                "insert into KRH_EMP_TRECLAMATORIA_VINC (BDCODEMP, BDCHAVE, BDCODVINC) values (12, 1, 1)",
                "insert into KRH_EMP_TRECLAMATORIA_VICCAT (BDCODEMP, BDCHAVE, BDCODVINC, BDCODCAT) values (12, 1, 1, 101)"});
    }
    // An edit of a kind holding a code, to serve as a master.
    TEdit_Codigo_Search_RH* Master(TTypeCodeRH prTipo, const std::string& prCodigo) {
        auto* e = Edit(prTipo);
        e->SetText(prCodigo);
        return e;
    }
};

// Looks up records whose key has several parts, one from the code typed and the others from the
// masters. The cases come in groups: the record found, the same code under another master, and the
// masters left out, which for several kinds means that no check is made.
TEST_F(TiposCodigoRHGerentesTest, ChecksReadByTheirManagers) {
    auto* emp12 = Empresa("12");
    // The company comes first and the employee second, both in the list of masters. Notices and
    // allocation history need the two together: with the company alone the history check is not
    // made, even for an entry that does not exist.
    auto empresaEColaborador = [this, emp12](TEdit_Codigo_Search_RH* e) {
        e->AddEditsMaster(emp12, "");
        e->AddEditsMaster(Master(tcColaborador, "7"), "");
    };
    // Returns a preparation with or without the third master. The flag is captured by value
    // because the inner function runs long after this call has ended. Plan 1, item 2 and pay item
    // 40 lead to mirror item 3; without the pay item nothing is checked, so even code 9 passes.
    auto tresMasters = [this](bool prComVerba) {
        return [this, prComVerba](TEdit_Codigo_Search_RH* e) {
            e->AddEditsMaster(Master(tcCalcTipo, "1"), "");
            e->AddEditsMaster(Master(tcCalcItensPadrao, "2"), "");
            if (prComVerba) e->AddEditsMaster(Master(tcVerbas, "40"), "");
        };
    };
    // The claim's employee as master, itself under the company (or under nothing).
    auto contratoDaEmpresa = [this, emp12](bool prComEmpresa) {
        return [this, emp12, prComEmpresa](TEdit_Codigo_Search_RH* e) {
            auto* col = Master(tcColaborador, "7");
            if (prComEmpresa) col->SetEditMaster(emp12);
            e->SetEditMaster(col);
        };
    };
    // A claim entry under the company, and a contract link under the entry 1.
    auto entrada = [this, emp12](const std::string& prChave) {
        auto* l = Master(tcRT_Lancamento, prChave);
        l->SetEditMaster(emp12);
        return l;
    };
    // Adds one more step to the chain, from link to entry to company, and the category check reads
    // the three codes by following it. Category 101 belongs to link 1, so the same code under link
    // 2 is refused.
    auto vinculo = [this, entrada](const std::string& prVinculo) {
        auto* v = Master(tcRT_VinculoOrdem, prVinculo);
        v->SetEditMaster(entrada("1"));
        return v;
    };
    // The worker is given by an edit of another class, set to the third-party kind. The extra
    // panel receives the rate, so results of these kinds have one more part: the stored 2.5 shows
    // as "2,5000".
    auto servico = [this, emp12](TEdit_Codigo_Search_RH* e) {
        auto* autonomo = new TEdit_ColCon(&Dono);
        autonomo->SetTipoCodigo(tcTerceiro);
        autonomo->SetText("30");
        e->AddEditsMaster(emp12, "");
        e->AddEditsMaster(autonomo, "");
        e->PanelsAdicional().push_back(new TPanel(&Dono));
    };
    // The result "|||" has two readings: a record without a description that was accepted, or a
    // check that was not made. A neighbouring case with the same kind and a refused code tells
    // them apart, as with the dependant under claim entry 1 and under entry 2.
    const Caso casos[] = {
        {"occupation", tcCBO, "252105", nullptr, "Administrador|||"},
        {"missing occupation: no message of its own", tcCBO, "1", nullptr, "|||"},
        {"holiday", tcFeriadosRH, "3", nullptr, "Tiradentes|||"},
        {"missing holiday", tcFeriadosRH, "4", nullptr, "||Feriado não cadastrado! F4 para cadastrar.;|I:"},
        {"layout", tcPlanoLayoutPLanc, "2", nullptr, "Planilha mensal|||"},
        {"import setting", tcConfImpServ, "4", nullptr, "Serviços da prefeitura|||"},
        {"downloaded field", tcCamposImportadosDownload, "6", nullptr, "Nome do colaborador|||"},
        {"field never downloaded", tcCamposImportadosDownload, "7", nullptr,
         "||Este campo não foi importado pelo eSocial download;|I:"},
        {"mirror item of the three masters", tcCalcVerbasEsp, "3", tresMasters(true), "|||"},
        {"mirror item of another pay item", tcCalcVerbasEsp, "3",
         [this](auto* e) {
             // The same as tresMasters(true) but for the pay item, 41 instead of 40. Mirror item 3
             // exists, yet not under this combination, so it has to be reported as not registered.
             e->AddEditsMaster(Master(tcCalcTipo, "1"), "");
             e->AddEditsMaster(Master(tcCalcItensPadrao, "2"), "");
             e->AddEditsMaster(Master(tcVerbas, "41"), "");
         },
         "||Verba espelho não cadastrada! F4 para cadastrar.;|I:"},
        {"mirror item without its pay item: no check", tcCalcVerbasEsp, "9", tresMasters(false), "|||"},
        {"item of the master's plan", tcItensPlanoConfVerbas, "1", [this](auto* e) { e->SetEditMaster(Master(tcPlanoConfVerbas, "5")); }, "|||"},
        {"item missing from the plan", tcItensPlanoConfVerbas, "2", [this](auto* e) { e->SetEditMaster(Master(tcPlanoConfVerbas, "5")); },
         "||Item de configuração de verba não cadastrado! F4 para cadastrar.;|I:"},
        {"exchange item of the master's plan", tcVerbasTroca, "100", [this](auto* e) { e->SetEditMaster(Master(tcPlanoTrocaVerbas, "8")); },
         "Salário base|||"},
        {"exchange item of the plan among the masters", tcVerbasTroca, "100",
         [this](auto* e) { e->AddEditsMaster(Master(tcPlanoTrocaVerbas, "8"), ""); }, "Salário base|||"},
        {"exchange item without a plan", tcVerbasTroca, "100", nullptr,
         "||Verba para troca não cadastrado. F4 para cadastrar!;|I:"},
        {"indices of the master's union, whatever the code", tcSindTrabIndices, "9",
         [this](auto* e) { e->SetEditMaster(Master(tcSindTrab, "5")); }, "|||"},
        {"union without indices", tcSindTrabIndices, "1", [this](auto* e) { e->SetEditMaster(Master(tcSindTrab, "6")); },
         "||Índice de correção para médias não cadastrado. F4 para cadastrar!;|I:"},
        {"indices without a union: none, though other unions have some", tcSindTrabIndices, "1", nullptr,
         "||Índice de correção para médias não cadastrado. F4 para cadastrar!;|I:"},
        {"analysis of the master's agent", tcASOAnalise, "2", [this](auto* e) { e->SetEditMaster(Master(tcASOAgenteQuimico, "11")); },
         "Ácido trans,trans-mucônico|||"},
        {"analysis without an agent", tcASOAnalise, "2", nullptr,
         "||Código de análise informado não é válido para este agente químico!;|I:"},
        {"notice: date and kind", tcNotificacao, "1", empresaEColaborador, "Data: 10/05/2024. Tipo: Suspensão|||"},
        {"missing notice", tcNotificacao, "2", empresaEColaborador, "||Notificação não lançada! F4 para cadastrar.;|I:"},
        {"agreement: its date", tcCadAcConv, "1", [emp12](auto* e) { e->SetEditMaster(emp12); }, "(15/03/2024) A - Acordo coletivo|||"},
        {"agreement without a date: its competence", tcCadAcConv, "2", [emp12](auto* e) { e->SetEditMaster(emp12); },
         "(01/05/2024) A - Acordo coletivo|||"},
        {"agreement without a company: no check", tcCadAcConv, "1", nullptr, "|||"},
        {"service of the worker", tcServicoAutonomo, "4", servico, "Pintura|03/06/2024|2,5000||"},
        {"service of the worker, as registration", tcServicoAutonomoCadastro, "4", servico, "Pintura|03/06/2024|2,5000||"},
        {"missing service", tcServicoAutonomoFF, "5", servico, "|||Serviço não lançado! F4 para lançar.;|I:"},
        {"employer's report of the master company", tcRDE, "1", [emp12](auto* e) { e->SetEditMaster(emp12); },
         "Emissão: 05/06/2024. 12 - Comercial Doze|||"},
        {"employer's report of another company", tcRDE, "1", [this](auto* e) { e->SetEditMaster(Empresa("13")); },
         "||^RDE não lançada;|I:"},
        {"employer's report without a company: no check", tcRDE, "1", nullptr, "|||"},
        {"employee's report", tcRDT, "2",
         [this, emp12](auto* e) {
             // For this report the employee is the single master and the company stands in the
             // list, unlike the kinds above that take both from the list.
             e->SetEditMaster(Master(tcColaborador, "7"));
             e->AddEditsMaster(emp12, "");
         },
         "Emissão: 06/06/2024. 12. Col - Carla Dias|||"},
        {"employee's report of another employee", tcRDT, "2",
         [this, emp12](auto* e) {
             // Report 2 belongs to employee 7. Under employee 8 the same number must not be found,
             // which shows that the number alone does not identify a report.
             e->SetEditMaster(Master(tcColaborador, "8"));
             e->AddEditsMaster(emp12, "");
         },
         "||^RDT não lançada;|I:"},
        {"health-plan plan", tcPlanosPlanoSaude, "7", nullptr, "Plano da matriz|||"},
        {"missing health-plan plan", tcPlanosPlanoSaude, "8", nullptr, "||Plano de convênios não cadastrado! F4 para cadastrar.;|I:"},
        {"receipt code: eSocial code and description", tcRT_CodigoReceita, "113851", nullptr, "113851|Contribuição previdenciária||"},
        {"missing receipt code", tcRT_CodigoReceita, "5936", nullptr, "||Código de receita inválido!;|I:"},
        {"income-tax receipt code", tcRT_CodigoReceitaIRRF, "5936", nullptr, "593656|Decisão da Justiça do Trabalho||"},
        {"missing income-tax receipt code", tcRT_CodigoReceitaIRRF, "113851", nullptr, "||Código de receita inválido!;|I:"},
        {"automated process kind", tcTipoProcAutomatizado, "1", nullptr, "Cálculos|||"},
        {"automated process", tcProcessosAutomatizados, "2", nullptr, "Folha mensal|||"},
        {"missing automated process: no message of its own", tcProcessosAutomatizados, "1", nullptr, "|||"},
        {"company's API settings: the user, never the token", tcIntegraAPI, "1", [emp12](auto* e) { e->SetEditMaster(emp12); }, "rh@doze|||"},
        {"API settings of another company", tcIntegraAPI, "1", [this](auto* e) { e->SetEditMaster(Empresa("13")); }, "|||"},
        {"API settings without a company: no check", tcIntegraAPI, "1", nullptr, "|||"},
        {"allocation history entry", tcHistoricoColaborador, "1", empresaEColaborador, "Obra Centro|||"},
        {"missing allocation history entry", tcHistoricoColaborador, "2", empresaEColaborador,
         "||Histórico do colaborador não cadastrado! F4 para cadastrar.;|I:"},
        {"allocation history without the employee: no check", tcHistoricoColaborador, "2",
         [emp12](auto* e) { e->AddEditsMaster(emp12, ""); }, "|||"},
        {"another contract of the claim employee's CPF", tcRT_Contrato, "8", contratoDaEmpresa(true),
         "02/05/2022|M-8 - 101 - Empregado - Geral||"},
        {"a contract of another CPF", tcRT_Contrato, "9", contratoDaEmpresa(true),
         "||Vínculo de contrato não cadastrado. Verifique o CPF do colaborador!;|I:"},
        {"contract without the employee's company: no check", tcRT_Contrato, "9", contratoDaEmpresa(false), "|||"},
        {"claim entry of the master company", tcRT_Lancamento, "1", [emp12](auto* e) { e->SetEditMaster(emp12); }, "Carla Dias|||"},
        {"the company's next claim entry", tcRT_Lancamento, "2", [emp12](auto* e) { e->SetEditMaster(emp12); }, "Rui Prado|||"},
        {"claim entry of another company", tcRT_Lancamento, "1", [this](auto* e) { e->SetEditMaster(Empresa("13")); },
         "||Processo trabalhista não cadastrado! F4 para cadastrar.;|I:"},
        {"dependant of the claim entry", tcRT_Dependente, "1", [=](auto* e) { e->SetEditMaster(entrada("1")); }, "|||"},
        {"dependant of another claim entry", tcRT_Dependente, "1", [=](auto* e) { e->SetEditMaster(entrada("2")); },
         "||Dependente não cadastrado! F4 para cadastrar.;|I:"},
        {"contract link of the claim entry", tcRT_VinculoOrdem, "1", [=](auto* e) { e->SetEditMaster(entrada("1")); }, "|||"},
        {"missing contract link", tcRT_VinculoOrdem, "2", [=](auto* e) { e->SetEditMaster(entrada("1")); },
         "||Vínculo de contrato não cadastrado! F4 para cadastrar.;|I:"},
        {"category of the link under its entry and company", tcRT_Categoria, "101", [=](auto* e) { e->SetEditMaster(vinculo("1")); }, "|||"},
        {"category of another link", tcRT_Categoria, "101", [=](auto* e) { e->SetEditMaster(vinculo("2")); },
         "||Categoria não cadastrada!;|I:"},
        {"category of a link straight under the company", tcRT_Categoria, "101",
         [this, emp12](auto* e) {
             // The chain lacks its middle step: the link hangs directly from the company, with no
             // claim entry between them. The code then leaves no description and no message.
             auto* v = Master(tcRT_VinculoOrdem, "1");
             v->SetEditMaster(emp12);
             e->SetEditMaster(v);
         },
         "|||"},
        {"dependant of the report's employee", tcCATDpnCol, "1",
         [this, emp12](auto* e) {
             // This kind takes the company as its master and the employee through a separate
             // search edit. The name shown is stored in the monthly record of the dependant, not
             // in the dependant itself.
             e->SetEditMaster(emp12);
             e->SetEditSearch(Master(tcColaborador, "7"));
         },
         "Lia Dias|||"},
        {"missing dependant: the inconsistency text", tcCATDpnCol, "2",
         [this, emp12](auto* e) {
             // The masters are the same and the code is one that employee 7 does not have. The
             // refusal is kept as the text of the inconsistency and no dialog opens, so the
             // message part stays empty.
             e->SetEditMaster(emp12);
             e->SetEditSearch(Master(tcColaborador, "7"));
         },
         "|||I:Dependente não cadastrado! F4 para cadastrar."},
    };
    // No reset is needed between these cases: their preparations touch neither the session month
    // nor the import mode, and Verifica clears the dialogs itself.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Verifica(c), c.Esperado);
    }
    // The agreement's manager stays with the edit for the screen to edit the record.
    auto* acordo = Edit(tcCadAcConv, emp12);
    acordo->SetText("1");
    acordo->Search();
    // Search must leave behind an object positioned on the record it found. The check is fatal
    // because the next line reads a field through the pointer.
    ASSERT_NE(acordo->DaoFactory(), nullptr);
    EXPECT_EQ(acordo->DaoFactory()->FieldByName("BDCODACCONV").AsInteger(), 1);
}
