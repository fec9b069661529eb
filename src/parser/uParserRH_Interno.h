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
};

// The function table of the HR parser: name -> TNomeFuncaoRH, built once.
const TTabelaNomes& TabelaFuncoesRH();

}  // namespace ondrel
