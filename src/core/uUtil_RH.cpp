#include "core/uUtil_RH.h"

#include "core/uConstsTabelas.h"
#include "framework/Classes.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// The enumerations that lists and combos know, with the filler each appears in. Limit > 0 keeps
// only the first Limit values.
struct TKnownType {
    PTypeInfo Type;
    bool InList;
    bool InCombo;
    int Limit;
};

constexpr TKnownType KnownTypes[] = {
    {TypeInfo<TTipoCalculoRH>(), true, true, 0},
    {TypeInfo<TTipoComboCalc>(), true, false, 0},
    {TypeInfo<TComboAceiteIntermitente>(), true, true, 0},
    {TypeInfo<TAdvogadoEscritorioDirf>(), true, true, 0},
    {TypeInfo<TAmbitoAcordoJudicialRT>(), true, true, 0},
    {TypeInfo<TVerbaBaseSF>(), true, true, 0},
    {TypeInfo<TCampoCalcVerbasMediaSind>(), true, true, 0},
    {TypeInfo<TClasseFunc>(), true, true, 0},
    {TypeInfo<TColCabelo>(), true, true, 0},
    {TypeInfo<TColDef>(), true, true, 0},
    {TypeInfo<TColFormaPag>(), true, true, 0},
    {TypeInfo<TColIncAdic>(), true, true, 0},
    {TypeInfo<TColModoPag>(), true, true, 0},
    {TypeInfo<TColModoPagPixTpCh>(), true, true, 0},
    {TypeInfo<TColOlhos>(), true, true, 0},
    {TypeInfo<TColRaca>(), true, true, 0},
    {TypeInfo<TColTipoCol>(), true, true, 0},
    {TypeInfo<TColTipoSangue>(), true, true, 0},
    {TypeInfo<TColPeriodoFormaPag>(), true, false, 0},
    {TypeInfo<TFormaCalcAdiantamentoSalarialGeral>(), true, true, 0},
    {TypeInfo<TTipoComboConfImpServ>(), true, true, 0},
    {TypeInfo<TConfigFichaMedias>(), true, true, 0},
    {TypeInfo<TComboDiaSemanaIntermitente>(), true, true, 0},
    {TypeInfo<TFrequenciaExpCAGED>(), false, true, 0},
    {TypeInfo<TColGrauInst>(), true, true, 0},
    {TypeInfo<TGrauParentesco>(), true, true, 0},
    {TypeInfo<TGruPSit>(), true, true, 0},
    {TypeInfo<TTipoHipLeg>(), false, true, 0},
    {TypeInfo<TTipoHorario>(), false, true, 0},
    {TypeInfo<TIndHorarioNoturno>(), true, true, 0},
    {TypeInfo<TIndicadorRendimentosAcumuladamente>(), true, true, 0},
    {TypeInfo<TIndicativoAdmissao>(), false, true, 0},
    {TypeInfo<TIndicativoFGTSDesligamento>(), false, true, 0},
    {TypeInfo<TIndObra>(), true, true, 0},
    {TypeInfo<TTipoIntervalo>(), false, true, 0},
    {TypeInfo<TTipoLimiteMedias13>(), true, true, 0},
    {TypeInfo<TComboTrabIntermitente>(), true, true, 0},
    {TypeInfo<TMesRescisaoMediasSind>(), true, true, 0},
    {TypeInfo<TModeloFichaRegistro>(), true, true, 0},
    {TypeInfo<TMotivoContratacao>(), true, true, 0},
    {TypeInfo<TOpcoesNaoInformadoSimNao>(), true, true, 0},
    {TypeInfo<TColNatOcup>(), true, true, 0},
    {TypeInfo<TNaturezaEstagio>(), true, true, 0},
    {TypeInfo<TNivelEstagio>(), true, true, 0},
    {TypeInfo<TOrigemASO>(), true, true, 0},
    {TypeInfo<TOrigemCAT>(), true, true, 0},
    {TypeInfo<TOrigemPPP>(), true, true, 0},
    {TypeInfo<TTipoQCeSocial>(), true, true, 0},
    {TypeInfo<TColRegimeTrab>(), true, true, 0},
    {TypeInfo<TRelatorioPrepSit>(), true, true, 0},
    {TypeInfo<TColSexo>(), true, true, 0},
    {TypeInfo<TSindFerPeriodo>(), true, true, 0},
    {TypeInfo<TSindMedFer>(), true, true, 0},
    {TypeInfo<TSitFerias>(), true, true, 0},
    {TypeInfo<TSituacaoFuncionario>(), true, true, 0},
    {TypeInfo<TSituacaoVerbas>(), true, true, 0},
    {TypeInfo<TStatusRegistroAlocacao>(), true, true, 0},
    {TypeInfo<TTipoLancamentoAlocacao>(), true, true, 0},
    {TypeInfo<TSubGruPSit>(), true, true, 0},
    {TypeInfo<TTetoRemuneratorio>(), true, true, 0},
    {TypeInfo<TTipo_1_3_Ferias>(), true, true, 0},
    {TypeInfo<TTipoAcertoCaged>(), true, true, 0},
    {TypeInfo<TTipoExportacaoCaged>(), true, true, 0},
    {TypeInfo<TTipoMovimentacaoCaged>(), true, true, 0},
    {TypeInfo<TTipoAcidente>(), true, true, 0},
    {TypeInfo<TTipoCAT>(), true, true, 0},
    {TypeInfo<TTipoEmitente>(), true, true, 0},
    {TypeInfo<TTipoLocalAcidente>(), true, true, 0},
    {TypeInfo<TTipoArea>(), true, true, 0},
    {TypeInfo<TTipoASO>(), true, true, 0},
    {TypeInfo<TTipoResultASO>(), true, true, 0},
    {TypeInfo<TTipoCalcPensaoCol>(), true, true, 2},
    {TypeInfo<TTipoCalculoFicha>(), true, true, 0},
    {TypeInfo<TVerbaProvDesc>(), true, true, 0},
    {TypeInfo<TTipoComboExpKalt>(), true, true, 0},
    {TypeInfo<TColTipoConta>(), true, true, 0},
    {TypeInfo<TTipoContribuicao>(), true, true, 0},
    {TypeInfo<TTipoDadosGRRF>(), true, true, 0},
    {TypeInfo<TTipoRemessaGRRF>(), true, true, 0},
    {TypeInfo<TTipoDSRFalta>(), true, true, 0},
    {TypeInfo<TTipoVerbaFalta>(), true, true, 0},
    {TypeInfo<TTipoCalculoGRCS>(), true, true, 0},
    {TypeInfo<TComboTipoHorarioIntermitente>(), true, true, 0},
    {TypeInfo<TVerbaIncidencia>(), true, true, 0},
    {TypeInfo<TVerbaTipoRef>(), true, true, 0},
    {TypeInfo<TTipoIniciativa>(), true, true, 0},
    {TypeInfo<TTipoLateralidade>(), true, true, 0},
    {TypeInfo<TTipoOrgaoClasse>(), true, true, 0},
    {TypeInfo<TTipoJornada>(), true, true, 0},
    {TypeInfo<TTipoMediaSind>(), true, true, 0},
    {TypeInfo<TTipoMediaSindExc>(), true, true, 0},
    {TypeInfo<TSindTipoRange>(), true, true, 0},
    {TypeInfo<TTipoNotificacaoCol>(), true, true, 0},
    {TypeInfo<TTipoNotificacaoRel>(), true, true, 0},
    {TypeInfo<TTipoParcelamento>(), false, true, 0},
    {TypeInfo<TTipoProcessoRra>(), false, true, 0},
    {TypeInfo<TTipoProcessoJudicialRT>(), true, true, 0},
    {TypeInfo<TTipoRemuneracaoRT>(), true, true, 0},
    {TypeInfo<TTipoReciboFerias>(), true, true, 0},
    {TypeInfo<TTipoRegimeJornadaTrabalho>(), true, true, 0},
    {TypeInfo<TTipoRegimePrevidenciario>(), true, true, 0},
    {TypeInfo<TTipoRegimePrevidenciarioSind>(), true, true, 0},
    {TypeInfo<TTipoRegimeTrabalhista>(), true, true, 0},
    {TypeInfo<TTipoRegimeTrabalhistaSind>(), true, true, 0},
    {TypeInfo<TTipoVerBS>(), true, true, 0},
    {TypeInfo<TTomDados>(), true, true, 0},
    {TypeInfo<TTomTipo>(), true, true, 0},
    {TypeInfo<TTipoContratante>(), false, true, 0},
    {TypeInfo<TTipoInclusContrat>(), false, true, 0},
    {TypeInfo<TTipoAlerta>(), true, true, 0},
    {TypeInfo<TColVincEmp>(), true, true, 0},
    {TypeInfo<TFiltroPisCaixa>(), true, true, 0},
    {TypeInfo<TModeloPisCaixa>(), true, true, 0},
    {TypeInfo<TLiminarAvisoPrevioIndenizadoST>(), true, true, 0},
    {TypeInfo<TTipoCertidaoCivil>(), true, true, 0},
    {TypeInfo<TTipoRelParcelamentos>(), true, true, 0},
};

const TKnownType* FindKnown(PTypeInfo prType) {
    for (const auto& k : KnownTypes)
        if (k.Type == prType) return &k;
    return nullptr;
}

// Appends the text of every value, walking the ordinals until a value name no longer maps back to
// its ordinal.
void AppendTexts(TStrings& prDest, PTypeInfo prType, bool prCombo) {
    const TKnownType* k = FindKnown(prType);
    if (!k || !(prCombo ? k->InCombo : k->InList)) return;
    for (int i = 0;; ++i) {
        if (GetEnumValue(prType, GetEnumName(prType, i)) != i) break;
        if (k->Limit > 0 && i >= k->Limit) break;
        prDest.Add(EnumText(prType, i));
    }
}

}  // namespace

void TPreencheCombosRH::SetListaTipo(TStrings& prLista, PTypeInfo prType) {
    prLista.Clear();
    AddListaTipo(prLista, prType);
}

void TPreencheCombosRH::AddListaTipo(TStrings& prLista, PTypeInfo prType) {
    AppendTexts(prLista, prType, false);
}

void TPreencheCombosRH::combo(TComboBox* prCombo, PTypeInfo prType) {
    if (!prCombo) return;
    prCombo->Clear();
    AppendTexts(prCombo->Items(), prType, true);
    prCombo->SetItemIndex(0);
}

std::string TPreencheCombosRH::GetDescColTipoPagto(int prOrd) {
    switch (prOrd) {
        case ctcDiarista: return "Dia";
        case ctcHorista:
        case ctcHorista_especial: return "Hora";
        default: return "Mês";
    }
}

std::string TPreencheCombosRH::GetDescTipoAdmCol(TComponent* prOwner, int prCod) {
    TSQLMGR* wMgr = TSQLMGR::CreateMgr(prOwner);
    // The manager goes with this call whatever happens, not with its owner.
    struct TFreeMgr {
        TSQLMGR*& Mgr;
        ~TFreeMgr() { FreeAndNil(Mgr); }
    } wFree{wMgr};
    std::string wSQL = "select * from ";
    wSQL += C_TB_KRH_BASE_TTIPOMOV;
    wSQL += " where  BDCODTIPOMOV = ";
    wSQL += IntToStr(prCod);
    wMgr->CommandText(wSQL);
    if (wMgr->IsEmpty()) return std::string();
    return wMgr->FieldByName("BDDESCTIPOMOV").AsString();
}

int TPreencheCombosRH::GetIndexTipoFolhaCheckList(const std::string& prItem) {
    const std::string item = UpperCase(prItem);
    for (int i = 0; i < EnumCount<TTipoCheckListBoxCalc>(); ++i)
        if (UpperCase(GetDescTipoFolhaCheckList(i)) == item) return i;
    return 0;
}

}  // namespace ondrel
