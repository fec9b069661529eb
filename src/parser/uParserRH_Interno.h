#pragma once
// Private to the HR parser's units: the numbers of its function table.
#include "parser/Parserscanner.h"

namespace ondrel {

enum TNomeFuncaoRH : int {
    // contract and employee data
    nfContemCodigo,
    nfIntermitente,
    nfEstadoCivil,
    nfMasculino,
    nfFeminino,
    nfDependenteMenor,
    nfValorPrevPrivada,
    nfValorPrevPrivada13,
    nfValorVerbaOutra,
    nfDataNascimento,
    nfMontaDataCalculo,
    nfDependenteMenorMeses,
    nfTemDependenteMenorMeses,
    nfTemDependenteMenorAnos,
    nfAulista,
    // situations
    nfAfastamento,
    nfRefFimSit,
    // absences
    nfFaltasEmHorasNaoJust,
    nfFaltasEmHorasJust,
    nfHoraFalJust,
    nfHoraFalNaoJust,
    nfHoraFalNaoJustIndev,
    nfDiasFalJust,
    nfDiasFalNaoJust,
    nfDiasFalNaoJustIndev,
    nfDiasFalSusp,
    nfQtdHorasFaltasQuadro,
    nfQtdHorasFaltasQuadroIndev,
    nfDescontarFaltasDiasHoras,
    nfDiasFalJustPA,
    nfDiasFalNaoJustPA,
    nfDiasFalDSRNaoJust,
    nfDiasFalDSRNaoJustIndev,
    nfHorasFalDSRNaoJust,
    nfHorasFalDSRNaoJustIndev,
    nfFalDSRSusp,
    nfDiasFolga,
    nfDiasFaltasNJPeriodo,
    nfDiasFalSuspPeriodo,
    nfDiasFaltasJPeriodo,
    nfTotalFaltasNaoJustDias,
    nfTotalFaltasJustDias,
    // notice
    nfIndiceAvPrev,
    // day counts, intermittent work and night hours
    nfQtdDiasSemanaQuadro,
    nfHorasTrab,
    nfHorasTrabMes,
    nfDiasUteis,
    nfDiasUteisMes,
    nfDiasUteisSal,
    nfFeriDiasUteisFeriasSal,
    nfDiasUteisFeriasSal,
    nfDomFeriasSal,
    nfSabFeriasSal,
    nfSabFerSal,
    nfFeriDiasUteisFerias,
    nfDiasUteisFerias,
    nfDomFerias,
    nfSabFerias,
    nfDom,
    nfDomFer,
    nfDomMes,
    nfDomSal,
    nfFeriMes,
    nfFeriDiasUteis,
    nfDiasUteisIntegral,
    nfDiasDSRIntegral,
    nfSab,
    nfSabFer,
    nfSabMes,
    nfSabSal,
    nfDiasSitUteis,
    nfDiasSitUteis15,
    nfDSRDezivovizi,
    nfSegMes,
    nfSegUteisMes,
    nfTerMes,
    nfTerUteisMes,
    nfQuaMes,
    nfQuaUteisMes,
    nfQuiMes,
    nfQuiUteisMes,
    nfSexMes,
    nfSexUteisMes,
    nfDiasSitSab,
    nfDiasSitSab15,
    nfDiasSitDomFeri,
    nfDiasSitDomFeri15,
    nfDiasSitUteisMes,
    nfDiasSitSabMes,
    nfDiasSitDomFeriMes,
    nfSabFerIFerSit,
    nfSabFerIFerSitSal,
    nfHorasTrabIntermitente,
    nfDiasTrabIntermitente,
    nfHorasNotTrabIntermitente,
    nfHorasNoturnasMes,
    nfHorasNoturnasMesProp,
    nfHorasNoturnasSemana,
    nfHorasNoturnasMes2,
    nfHorasNoturnasSemana2,
    nfQtdHorasNoturnasMes,
};

// The function table of the HR parser: name -> TNomeFuncaoRH, built once.
const TTabelaNomes& TabelaFuncoesRH();

// Day tests of the day counts and night hours over the bound leave and vacation managers (the
// employee's rows found by key search): a leave or its medical certificate covers the day (with
// prGrupoCarencia, leaves of the waiting-period groups are left out); a certificate covers it;
// a vacation's enjoyment period covers it (prColetivas: the first such vacation is collective).
class TDAOFactory;
bool DiaEmSituacaoRH(TDAOFactory* prSit, int prEmp, int prCol, TDateTime prDia, bool prGrupoCarencia);
bool DiaEmAtestadoRH(TDAOFactory* prSit, int prEmp, int prCol, TDateTime prDia);
bool DiaEmFeriasRH(TDAOFactory* prFer, int prEmp, int prCol, TDateTime prDia, bool* prColetivas);

}  // namespace ondrel
