#pragma once
// Plain record layouts shared by the file writers and working lists of the HR module. Records whose
// fields are fixed by their writer carry those fields; the others are declared for the writers
// that will give them their fields.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TStringList;

// ================================================================ CNAB 240 salary payment and proof-of-payment files
struct TRegistroHeaderArquivo {};
struct TRegistroHeaderLote {};
struct TRegistroDetalheA {};
struct TRegistroDetalheB {};
struct TRegistoTrailerLote {};
struct TRegistoTrailerArquivo {};
struct TRegistroHeaderArquivoComprovante {};
struct TRegistroHeaderComprovante {};
struct TRegistroDetalhesComprovante {};
struct TRegistroMensagemComprovante {};
struct TRegistoInformacoesGerais {};
struct TRegistroTraillerComprovante {};
struct TRegistoTraillerArquivo {};

// One slot of the four-item segment E of a payslip file; a slot is free while its value is zero.
struct TDadosVerbaBanco {
    std::string FDescricao;
    Currency FValor;
};

// Running state of one RAIS file being written, handed by reference to the record builders.
struct TDadosBaseArquivo {
    int FContaReg1 = 0;         // type-1 records so far
    int FContaReg2 = 0;         // type-2 records so far
    std::string FCNPJPri;       // CNPJ of the first establishment of the file (14 digits)
    std::string FNomePri;       // prefix of the first establishment ("00" or its two-digit counter)
    std::string FCNPJUlt;       // CNPJ of the last establishment written
    std::string FNomeUlt;       // prefix of the last establishment written
    int FPATAte5Sal = 0;        // food-programme workers earning up to five minimum wages
    Currency FSalMinimo;        // minimum wage in force in December of the base year
    int FPATAcima5Sal = 0;      // the same above five minimum wages
};

// ================================================================ VanPix payslip file (all fields text)
struct TRegistroHeaderArquivoVanPix {
    std::string FCodigoSegmento, FCNPJEmpresa, FCodigoConvenio, FDataPagamento, FReferencia,
        FTipoOperacao, FEspacos, FTipoHolerite, FVersaoLayout, FUsoFuturo, FSequencial;
};
struct TRegistroTipoAVanPix {
    std::string FCodigoSegmento, FCodigoFuncionario, FNomeFuncionario, FTipoMovimento, FEspaco,
        FCodigoBanco, FAgencia, FContaCorrente, FUsoFuturo, FSequencial;
};
struct TRegistroTipoBVanPix {
    std::string FCodigoSegmento, FDataAdmissao, FCargoFuncionario, FSetor, FEspaco, FSequencial;
};
struct TRegistroTipoCVanPix {
    std::string FCodigoSegmento, FNumeroCelular, FEspaco, FEmail, FUsoFuturo, FSequencial;
};
struct TRegistroTipoFVanPix {
    std::string FCodigoSegmento, FNomeEmpresa, FEspaco, FSequencial;
};
struct TRegistroTipoLDadosEmpresaPagadoraVanPix {
    std::string FCodigoSegmento, FTipoLancamento, FDadosLancamento, FUsoFuturo, FSequencial;
};
struct TRegistroTipoLLancamentosVanPix {
    std::string FCodigoEvento, FDescricaoEvento, FDadosLancamento, FValorLancamento;
};
struct TRegistroTipoLBaseCalculoVanPix {
    std::string FCodigoEvento, FSalarioBase, FBaseCalcINSS, FBaseCalcFGTS, FValorFGTSMes, FEspacos,
        FFaixaIRRF, FPercentualIRRF, BaseCalcIRRF;
};
struct TRegistroTipo5FimHoleriteVanPix {
    std::string FCodigoSegmento, FEspaco, FSequencial;
};
struct TRegistroTipo9FimArquivoVanPix {
    std::string FCodigoSegmento, FEspaco, FSequencial;
};

// ================================================================ scholarship payment file
struct TRegistroHeaderArquivoBolsa {};
struct TRegistroDetalheBolsa {};
struct TRegistroTrailerBolsa {};

// ================================================================ Roit accounting export (all fields text)
struct TRegistroNSRoit {
    std::string FMatricula, FEmployeeID, FMarkets, FDepartmant, FBusinessSegment, FKpiMarket,
        FKpiCategory, FLocation;
};
struct TRegistroClassificacaoRoit {
    std::string FEvento, FDescricaoEvento, FTipo, FContaCredito, FDescricaoCredito, FContaDebito,
        FDescricaoDebito;
};
struct TRegistroGeralRoit {
    std::string FExternalId, FDate, FSubsidiary, FCurrency, FTypeOfJournal, FAccount, FDebit,
        FCredit, FNS, FLocation, FMemo;
};
struct TRegistroNSGeralRoit {
    std::string FName, FDepartment, FBusiness, FMarkets, FKpiMarket, FKpiCategory, FLocation;
};

// ================================================================ RAIS and GRRF

// One value of one employee on its way into the RAIS file.
struct TDadosColaboradoresRais {
    TTipoFolhaVerbasRais FFichaFinanceira = tfRaisFicha;   // source of the value
    int FCodemp = 0;
    int FCodcol = 0;
    int FRef = 0;                  // competence yyyymm
    TDateTime FDataent;            // entry date into a service taker, or 0
    int FCodcentro = 0;
    int FCodtpcc = 0;
    Currency FBraisfn;             // RAIS remuneration base of the month
    Currency FBrais13;             // 13th salary (final)
    Currency FBraisa13;            // 13th-salary advance
    Currency FBraisc13;            // 13th-salary complement
    Currency FFerInd;              // indemnified vacation
    std::string FCNPJMENSA;        // CNPJ of the union that receives the monthly fee
    Currency FMulResc;             // termination fine
    Currency FValContSind;
    Currency FValMensalidade;
    Currency FValContAssi;
    Currency FValContConf;
    Currency FAvPrevInd;           // indemnified notice
    Currency FGratifica;
    int FMesesGrat = 0;
    int FRefA13 = 0;
    int FRef13 = 0;
    int FVerbaHE = 0;              // overtime pay item
    bool FDedHoras = false;        // the pay item's reference is deducted
    Currency FHorasHE;
    int FQtdDiasAfa = 0;
    int FMotAfa1 = 0, FMotAfa2 = 0, FMotAfa3 = 0;
    std::string FDataIni1, FDataIni2, FDataIni3;
    std::string FDataFim1, FDataFim2, FDataFim3;
    std::string FNomCol;
};

struct TDadosGuiaGRRF {};

// ================================================================ layouts and field lists

// One field of a SIGA record.
struct TCampoSIGA {
    int tamanho = 0;           // width in characters
    std::string campo;         // column of the data row, or a constant ("0" or one blank)
    bool numerico = false;     // numeric (left-padded with "0") or text (right-padded with blanks)
};

struct TCampoLayoutKALVO {};
struct TCamposCadVerbas {};
struct TCamposDescRel {};

// A classification code and its description.
struct TClassItem {
    std::string FClass;
    std::string FDesc;
};

// ================================================================ working records

// One period of an employee's job-function history.
struct TCacheFuncao {
    int FEmpresa = 0;
    int FColaborador = 0;
    int FFuncao = 0;
    TDateTime FDataIniFunc;
    int FDiasNaFunc = 0;
};

// Working-schedule description of an employee.
struct THorarioContratoIndeterminado {
    int FEmpresa = 0;
    int FColaborador = 0;
    std::string FHorario;
    int FTipoHorario = 0;
};

// Number of schedule rows of an employee.
struct TQuantidadeRegistrosRetorno {
    int FEmpresa = 0;
    int FColaborador = 0;
    int FQuantidadeRegistros = 0;
};

// Result of the intermittent-work check. VariasInconsistencias is created by the check when
// needed and handed to the caller, which frees it.
struct TRetornoIntermitente {
    bool TemIntermitente = false;
    TTipoRetornoInconsistenciaIntermitente TTipoInconsistencia = TfaUnica;
    std::string Inconsistencia;
    TStringList* VariasInconsistencias = nullptr;
};

struct TRegistros {};
struct TValoresReembolso {};
struct TDivergObj {};
struct TBMPList {};
struct TComponenteTela {};
struct TComponentesPorEvento {};
struct TComponentesTratar {};
struct TOrdemComponentes {};
struct TPlanos {};
struct TDataRateioAlocPerc {};
struct TDatasRateioAlocPerc {};

}  // namespace ondrel
