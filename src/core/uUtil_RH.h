#pragma once
// Shared utilities of the HR module: the Portuguese texts of the shared enumerations and the
// filling of lists and combo boxes from an enumeration's type information.
#include <string>

#include "core/uRHTypes.h"
#include "framework/TypInfo.h"

namespace ondrel {

class TComboBox;
class TComponent;
class TStrings;

// Texts of the shared enumerations and lists filled from type information. Every operation takes
// a value's ordinal as stored in the database, so an ordinal outside the declaration still yields
// the enumeration's text for "any other" value.
class TPreencheCombosRH {
public:
    // Clears the list, then appends the text of every value of the enumeration (AddListaTipo).
    static void SetListaTipo(TStrings& prLista, PTypeInfo prType);
    // Appends the text of every value of the enumeration, in declaration order, without clearing.
    // Types the list does not know append nothing.
    static void AddListaTipo(TStrings& prLista, PTypeInfo prType);
    // Clears the combo's items, appends the text of every value and selects the first item.
    static void combo(TComboBox* prCombo, PTypeInfo prType);

    // Payroll types of the framework (TTipoCalculoRH) and of its calculation combos.
    static std::string GetDescTipoFolha(int prOrd) { return Desc<TTipoCalculoRH>(prOrd); }
    static std::string GetDescTipoComboCalc(int prOrd) { return Desc<TTipoComboCalc>(prOrd); }

    // The unit of a worker's pay for an ordinal of TColTipoCol: "Dia", "Hora" or "Mês".
    static std::string GetDescColTipoPagto(int prOrd);
    // Description of an admission kind (KRH_BASE_TTIPOMOV); empty when the code has no row.
    static std::string GetDescTipoAdmCol(TComponent* prOwner, int prCod);
    // Ordinal of the first TTipoCheckListBoxCalc value whose text equals prItem, ASCII letters
    // compared without case (accented letters as they stand); 0 when none matches.
    static int GetIndexTipoFolhaCheckList(const std::string& prItem);

    static std::string GetComboFormaCalcAdiantamentoSalarialGeral(int prOrd) { return Desc<TFormaCalcAdiantamentoSalarialGeral>(prOrd); }
    static std::string GetDescAceiteIntermitente(int prOrd) { return Desc<TComboAceiteIntermitente>(prOrd); }
    static std::string GetDescAdvogadoEscritorioDirf(int prOrd) { return Desc<TAdvogadoEscritorioDirf>(prOrd); }
    static std::string GetDescAmbitoAcordoJudicialRT(int prOrd) { return Desc<TAmbitoAcordoJudicialRT>(prOrd); }
    static std::string GetDescBaseSF(int prOrd) { return Desc<TVerbaBaseSF>(prOrd); }
    static std::string GetDescCampoCalcVerbasMediaSind(int prOrd) { return Desc<TCampoCalcVerbasMediaSind>(prOrd); }
    static std::string GetDescClasseFunc(int prOrd) { return Desc<TClasseFunc>(prOrd); }
    static std::string GetDescColCabelo(int prOrd) { return Desc<TColCabelo>(prOrd); }
    static std::string GetDescColDef(int prOrd) { return Desc<TColDef>(prOrd); }
    static std::string GetDescColFormaPag(int prOrd) { return Desc<TColFormaPag>(prOrd); }
    static std::string GetDescColIncAdic(int prOrd) { return Desc<TColIncAdic>(prOrd); }
    static std::string GetDescColModoPag(int prOrd) { return Desc<TColModoPag>(prOrd); }
    static std::string GetDescColModoPagPixTpCh(int prOrd) { return Desc<TColModoPagPixTpCh>(prOrd); }
    static std::string GetDescColOlhos(int prOrd) { return Desc<TColOlhos>(prOrd); }
    static std::string GetDescColPeriodoFormaPag(int prOrd) { return Desc<TColPeriodoFormaPag>(prOrd); }
    static std::string GetDescColRaca(int prOrd) { return Desc<TColRaca>(prOrd); }
    static std::string GetDescColTipoCol(int prOrd) { return Desc<TColTipoCol>(prOrd); }
    static std::string GetDescColTipoSangue(int prOrd) { return Desc<TColTipoSangue>(prOrd); }
    static std::string GetDescComboImpServ(int prOrd) { return Desc<TTipoComboConfImpServ>(prOrd); }
    static std::string GetDescCondicaoIngresso(int prOrd) { return Desc<TColCondicaoIngresso>(prOrd); }
    static std::string GetDescConfigFichaMedias(int prOrd) { return Desc<TConfigFichaMedias>(prOrd); }
    static std::string GetDescDiaSemanaIntermitente(int prOrd) { return Desc<TComboDiaSemanaIntermitente>(prOrd); }
    static std::string GetDescFrequenciaExpCAGED(int prOrd) { return Desc<TFrequenciaExpCAGED>(prOrd); }
    static std::string GetDescGrauInst(int prOrd) { return Desc<TColGrauInst>(prOrd); }
    static std::string GetDescGrauParentesco(int prOrd) { return Desc<TGrauParentesco>(prOrd); }
    static std::string GetDescGrupoSit(int prOrd) { return Desc<TGruPSit>(prOrd); }
    static std::string GetDescHipLeg(int prOrd) { return Desc<TTipoHipLeg>(prOrd); }
    static std::string GetDescHorario(int prOrd) { return Desc<TTipoHorario>(prOrd); }
    static std::string GetDescIndHorarioNoturno(int prOrd) { return Desc<TIndHorarioNoturno>(prOrd); }
    static std::string GetDescIndicadorRendimentosAcumuladamente(int prOrd) { return Desc<TIndicadorRendimentosAcumuladamente>(prOrd); }
    static std::string GetDescIndicativoAdmissao(int prOrd) { return Desc<TIndicativoAdmissao>(prOrd); }
    static std::string GetDescIndicativoFGTSDesligamento(int prOrd) { return Desc<TIndicativoFGTSDesligamento>(prOrd); }
    static std::string GetDescIndObra(int prOrd) { return Desc<TIndObra>(prOrd); }
    static std::string GetDescIntervalo(int prOrd) { return Desc<TTipoIntervalo>(prOrd); }
    static std::string GetDescLimiteMedias13(int prOrd) { return Desc<TTipoLimiteMedias13>(prOrd); }
    static std::string GetDescLocalTrabIntermitente(int prOrd) { return Desc<TComboTrabIntermitente>(prOrd); }
    static std::string GetDescMesRescisaoMediasSind(int prOrd) { return Desc<TMesRescisaoMediasSind>(prOrd); }
    static std::string GetDescModeloFichaRegistro(int prOrd) { return Desc<TModeloFichaRegistro>(prOrd); }
    static std::string GetDescMotivoContratacao(int prOrd) { return Desc<TMotivoContratacao>(prOrd); }
    static std::string GetDescNaoInformadoSimNao(int prOrd) { return Desc<TOpcoesNaoInformadoSimNao>(prOrd); }
    static std::string GetDescNatOcupCol(int prOrd) { return Desc<TColNatOcup>(prOrd); }
    static std::string GetDescNaturezaEstagio(int prOrd) { return Desc<TNaturezaEstagio>(prOrd); }
    static std::string GetDescNivelEstagio(int prOrd) { return Desc<TNivelEstagio>(prOrd); }
    static std::string GetDescOrigemASO(int prOrd) { return Desc<TOrigemASO>(prOrd); }
    static std::string GetDescOrigemCAT(int prOrd) { return Desc<TOrigemCAT>(prOrd); }
    static std::string GetDescOrigemPPP(int prOrd) { return Desc<TOrigemPPP>(prOrd); }
    static std::string GetDescOrigemVerbas(int prOrd) { return Desc<TOrVerba>(prOrd); }
    static std::string GetDescPlanoSegregacao(int prOrd) { return Desc<TColPlanoSegregacao>(prOrd); }
    static std::string GetDescQCeSocial(int prOrd) { return Desc<TTipoQCeSocial>(prOrd); }
    static std::string GetDescRegimeTrab(int prOrd) { return Desc<TColRegimeTrab>(prOrd); }
    static std::string GetDescRelatorioPrepSit(int prOrd) { return Desc<TRelatorioPrepSit>(prOrd); }
    static std::string GetDescSexo(int prOrd) { return Desc<TColSexo>(prOrd); }
    static std::string GetDescSindFeriasPeriodo(int prOrd) { return Desc<TSindFerPeriodo>(prOrd); }
    static std::string GetDescSindMedFer(int prOrd) { return Desc<TSindMedFer>(prOrd); }
    static std::string GetDescSitFerias(int prOrd) { return Desc<TSitFerias>(prOrd); }
    static std::string GetDescSituacaoFuncionario(int prOrd) { return Desc<TSituacaoFuncionario>(prOrd); }
    static std::string GetDescSituacaoVerbas(int prOrd) { return Desc<TSituacaoVerbas>(prOrd); }
    static std::string GetDescStatusLancamentoAlocacao(int prOrd) { return Desc<TStatusRegistroAlocacao>(prOrd); }
    static std::string GetDescSubGrupoSit(int prOrd) { return Desc<TSubGruPSit>(prOrd); }
    static std::string GetDescTempoResidencia(int prOrd) { return Desc<TColTempoResidencia>(prOrd); }
    static std::string GetDescTetoRemuneratorio(int prOrd) { return Desc<TTetoRemuneratorio>(prOrd); }
    static std::string GetDescTipo_1_3_Ferias(int prOrd) { return Desc<TTipo_1_3_Ferias>(prOrd); }
    static std::string GetDescTipoAcertoCaged(int prOrd) { return Desc<TTipoAcertoCaged>(prOrd); }
    static std::string GetDescTipoAcidente(int prOrd) { return Desc<TTipoAcidente>(prOrd); }
    static std::string GetDescTipoArea(int prOrd) { return Desc<TTipoArea>(prOrd); }
    static std::string GetDescTipoASO(int prOrd) { return Desc<TTipoASO>(prOrd); }
    static std::string GetDescTipoCalcPensaoCol(int prOrd) { return Desc<TTipoCalcPensaoCol>(prOrd); }
    static std::string GetDescTipoCalculoFicha(int prOrd) { return Desc<TTipoCalculoFicha>(prOrd); }
    static std::string GetDescTipoCAT(int prOrd) { return Desc<TTipoCAT>(prOrd); }
    static std::string GetDescTipoCodVer(int prOrd) { return Desc<TVerbaProvDesc>(prOrd); }
    static std::string GetDescTipoComboKalt(int prOrd) { return Desc<TTipoComboExpKalt>(prOrd); }
    static std::string GetDescTipoContaCol(int prOrd) { return Desc<TColTipoConta>(prOrd); }
    static std::string GetDescTipoContribuicao(int prOrd) { return Desc<TTipoContribuicao>(prOrd); }
    static std::string GetDescTipoDadosGRRF(int prOrd) { return Desc<TTipoDadosGRRF>(prOrd); }
    static std::string GetDescTipoDSRFalta(int prOrd) { return Desc<TTipoDSRFalta>(prOrd); }
    static std::string GetDescTipoEmitente(int prOrd) { return Desc<TTipoEmitente>(prOrd); }
    static std::string GetDescTipoExportacaoCaged(int prOrd) { return Desc<TTipoExportacaoCaged>(prOrd); }
    static std::string GetDescTipoFolhaCheckList(int prOrd) { return Desc<TTipoCheckListBoxCalc>(prOrd); }
    static std::string GetDescTipoFolhaGRCS(int prOrd) { return Desc<TTipoCalculoGRCS>(prOrd); }
    static std::string GetDescTipoHorarioIntermitente(int prOrd) { return Desc<TComboTipoHorarioIntermitente>(prOrd); }
    static std::string GetDescTipoIncidVerbas(int prOrd) { return Desc<TVerbaIncidencia>(prOrd); }
    static std::string GetDescTipoIniciativa(int prOrd) { return Desc<TTipoIniciativa>(prOrd); }
    static std::string GetDescTipoJornada(int prOrd) { return Desc<TTipoJornada>(prOrd); }
    static std::string GetDescTipoLancamentoAlocacao(int prOrd) { return Desc<TTipoLancamentoAlocacao>(prOrd); }
    static std::string GetDescTipoLateralidade(int prOrd) { return Desc<TTipoLateralidade>(prOrd); }
    static std::string GetDescTipoLocalAcidente(int prOrd) { return Desc<TTipoLocalAcidente>(prOrd); }
    static std::string GetDescTipoMediaSindicato(int prOrd) { return Desc<TTipoMediaSind>(prOrd); }
    static std::string GetDescTipoMediaSindicatoExc(int prOrd) { return Desc<TTipoMediaSindExc>(prOrd); }
    static std::string GetDescTipoMovimentacaoCaged(int prOrd) { return Desc<TTipoMovimentacaoCaged>(prOrd); }
    static std::string GetDescTipoNotificacaoCol(int prOrd) { return Desc<TTipoNotificacaoCol>(prOrd); }
    static std::string GetDescTipoNotificacaoRel(int prOrd) { return Desc<TTipoNotificacaoRel>(prOrd); }
    static std::string GetDescTipoOrgaoClasse(int prOrd) { return Desc<TTipoOrgaoClasse>(prOrd); }
    static std::string GetDescTipoParcelamento(int prOrd) { return Desc<TTipoParcelamento>(prOrd); }
    static std::string GetDescTipoProcesso(int prOrd) { return Desc<TTipoProcessoRra>(prOrd); }
    static std::string GetDescTipoProcessoJudicialRT(int prOrd) { return Desc<TTipoProcessoJudicialRT>(prOrd); }
    static std::string GetDescTipoRangeSindicato(int prOrd) { return Desc<TSindTipoRange>(prOrd); }
    static std::string GetDescTipoReciboFerias(int prOrd) { return Desc<TTipoReciboFerias>(prOrd); }
    static std::string GetDescTipoRefVerbas(int prOrd) { return Desc<TVerbaTipoRef>(prOrd); }
    static std::string GetDescTipoRegimeJornTrabalho(int prOrd) { return Desc<TTipoRegimeJornadaTrabalho>(prOrd); }
    static std::string GetDescTipoRegimePrevidenciario(int prOrd) { return Desc<TTipoRegimePrevidenciario>(prOrd); }
    static std::string GetDescTipoRegimePrevidenciarioSind(int prOrd) { return Desc<TTipoRegimePrevidenciarioSind>(prOrd); }
    static std::string GetDescTipoRegimeTrabalhista(int prOrd) { return Desc<TTipoRegimeTrabalhista>(prOrd); }
    static std::string GetDescTipoRegimeTrabalhistaSind(int prOrd) { return Desc<TTipoRegimeTrabalhistaSind>(prOrd); }
    static std::string GetDescTipoRemessaGRRF(int prOrd) { return Desc<TTipoRemessaGRRF>(prOrd); }
    static std::string GetDescTipoRemuneracaoRT(int prOrd) { return Desc<TTipoRemuneracaoRT>(prOrd); }
    static std::string GetDescTipoResultASO(int prOrd) { return Desc<TTipoResultASO>(prOrd); }
    static std::string GetDescTipoVerbaFalta(int prOrd) { return Desc<TTipoVerbaFalta>(prOrd); }
    static std::string GetDescTipoVerBS(int prOrd) { return Desc<TTipoVerBS>(prOrd); }
    static std::string GetDescTomDados(int prOrd) { return Desc<TTomDados>(prOrd); }
    static std::string GetDescTomTipo(int prOrd) { return Desc<TTomTipo>(prOrd); }
    static std::string GetDescTpContratante(int prOrd) { return Desc<TTipoContratante>(prOrd); }
    static std::string GetDescTpInclusContrat(int prOrd) { return Desc<TTipoInclusContrat>(prOrd); }
    static std::string GetDescTTipoAlerta(int prOrd) { return Desc<TTipoAlerta>(prOrd); }
    static std::string GetDescTTipoPResc(int prOrd) { return Desc<TTipoPResc>(prOrd); }
    static std::string GetDescVincEmpCol(int prOrd) { return Desc<TColVincEmp>(prOrd); }
    static std::string GetFiltroPisCaixa(int prOrd) { return Desc<TFiltroPisCaixa>(prOrd); }
    static std::string GetLiminarAvisoPrevioIndenizadoST(int prOrd) { return Desc<TLiminarAvisoPrevioIndenizadoST>(prOrd); }
    static std::string GetModeloPisCaixa(int prOrd) { return Desc<TModeloPisCaixa>(prOrd); }
    static std::string GetTipoCertidaoCivil(int prOrd) { return Desc<TTipoCertidaoCivil>(prOrd); }
    static std::string GetTipoRelParcelamentos(int prOrd) { return Desc<TTipoRelParcelamentos>(prOrd); }

private:
    template <class E>
    static std::string Desc(int prOrd) {
        return EnumText(TypeInfo<E>(), prOrd);
    }
};

}  // namespace ondrel
