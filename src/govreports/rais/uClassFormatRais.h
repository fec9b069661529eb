#pragma once
// The RAIS file builder's common base and its employee level: the formatting helpers every
// level uses, the upward route of messages (employee -> establishment -> company -> office ->
// driver), the overtime list of a month, the union fees of an employee, and the employee value
// object that holds one employee's period in one establishment and writes its record of type 2.
#include <string>
#include <vector>

#include "core/uRHRecords.h"
#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TClientDataSet;
class TfrStatusProcesso;

// What the RAIS levels report upwards; the driver implements it.
class IRaisMensagens {
public:
    virtual ~IRaisMensagens() = default;
    virtual void RaisAddErro(const std::string& prTexto) = 0;
    virtual void RaisAddAtencao(const std::string& prTexto) = 0;
    virtual void RaisAddAviso(const std::string& prTexto) = 0;
    // The annual report's message list: 0 error, 1 warning, 2 note.
    virtual void SetInconsistenciaRel(const std::string& prTexto, int prTipo) = 0;
};

// State of the RAIS unit shared by its levels during one run.
struct TRaisEstado {
    // Set while the company being checked has FPAS 868: the office drops every message and the
    // employee checks do nothing.
    static bool FFPAS868;
    // Step counter of the secondary progress bar.
    static int wContaProcesso;
    // The driver's progress window during a run (none outside one).
    static TfrStatusProcesso* FStatus;
};

// Length of every record of a RAIS file: 461 in the generic layout, 551 in the standard one, 584
// from base year 2020.
int GetTamanhoRegistroRais(bool prLayoutGenerico, int prAno);

class TClassFormatRais : public TComponent {
public:
    explicit TClassFormatRais(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TClassFormatRais"; }

    // The number zero-filled on the left to prQtd characters.
    static std::string GetFormatInt(int64_t prInt, int prQtd);
    // Eight digits day, month, year; eight blanks for the zero date.
    static std::string GetFormatDate(TDateTime prData);
    // Filled with blanks on the right to prQtd characters and cut to that width.
    static std::string GetFormatStr(const std::string& prStr, int prQtd);

    // Messages pass to the owner of the same kind, up to the driver.
    virtual void AddErro(const std::string& prStr);
    virtual void AddAtencao(const std::string& prStr);
    virtual void AddAviso(const std::string& prStr);
    virtual void SetInconsistenciaRel(const std::string& prTexto, int prTipo);

protected:
    IRaisMensagens* GetRaisMensagens() const;
};

// The overtime pay items of one month with their hours.
class TListaVerbasHERais {
public:
    struct TItem {
        int Verba = 0;
        bool DedHoras = false;
        Currency Horas;
    };
    // A pay item already listed: its hours add up when prDedHorasHE, else the larger stays;
    // otherwise a new item.
    void Add(int prVerbaHERais, Currency prHorasHE, bool prDedHorasHE);
    // Every item's hours back to 0 (the items stay).
    void Clear();
    Currency Horas() const;
    const std::vector<TItem>& Itens() const { return FItens; }

private:
    std::vector<TItem> FItens;
};

// One union's monthly fees of an employee (months 1 to 12).
struct TMensalidadeSindical {
    std::string wCNPJ;
    Currency wValor[13];
};

// One leave kept for the RAIS: the reason and the days inside the period's window.
class TSituacaoRais : public TObject {
public:
    int FCodAf = 0;
    TDateTime FInicio;
    TDateTime FFim;
};

class TDadosColaboradorValor : public TClassFormatRais {
public:
    explicit TDadosColaboradorValor(TComponent* AOwner);
    ~TDadosColaboradorValor() override;
    std::string ClassName() const override { return "TDadosColaboradorValor"; }

    int FCodEmp = 0;
    int FCodCol = 0;
    int FAno = 0;
    std::string FDataEnt;           // yyyymmdd
    std::string FNomCol;
    TSQLMGR* FDaoCC = nullptr;
    TSQLMGR* FDaoEmp = nullptr;
    TSQLMGR* FDaoCol = nullptr;
    Currency wRendVariaveis;
    int wQtdMesesComissao = 0;
    TTipoFolhaVerbasRais wOrigem[13] = {};
    Currency wMeses[13], wMesesFC[13];
    TListaVerbasHERais wListaHE[13];
    int wExisteCalcFN[13] = {}, wExisteCalcFC[13] = {}, wExisteCalcA13[13] = {}, wExisteCalc13[13] = {};
    Currency wAdianta13[13], w13[13], wC13[13];
    int wRefA13 = 0;
    int wRef13 = 0;
    int wMesesGrat = 0;
    Currency wFerInd[13], wMulResc[13], wValContSind[13], wValContAssi[13], wValContConf[13], wAvPrevInd[13],
        wGratifica[13], wValMensalidade[13];
    std::vector<TMensalidadeSindical> wMensalidade;
    TDateTime wDataSaida;
    TClientDataSet* FCDSEmpresa = nullptr;
    TClientDataSet* FCDSColaboradores = nullptr;
    bool FLayoutGenerico = false;
    bool wTemSitGravidez = false;
    // The establishment's CEI-linked option (the prefix of the record).
    int FCeiVinculado = 0;
    TStringList* FListaSituacao = nullptr;
    // Derived from the kept leaves by AtualizaCamposSituacao.
    int wQtdDiasAfa = 0;
    int wMotAfa[3] = {};
    std::string wDataIniAfa[3], wDataFimAfa[3];
    int wDiasAfa[3] = {};

    bool GetAddDadosFicha(int prMes, TTipoFolhaVerbasRais prTipoFicha, TTipoFolhaVerbasRais prTipoFichaAtu) const;
    void AddTipoFicha(int prMes, TTipoFolhaVerbasRais prTipoFicha);
    void SetaDataFinal(const std::string& prData);
    void addSituacao(int prCodAf, TDateTime prInicio, TDateTime prFim, int prCEIVinculado);
    void AtualizaCamposSituacao();
    static Currency GetValorTotArray(const Currency (&prArray)[13]);
    std::string GetRegistro2(int& prSequencial, TDadosBaseArquivo& prDadosAux, int prCodCentro, int prCodCC);
    // Every amount, counter and list of the twelve months back to zero.
    void ZeraValores();
};

}  // namespace ondrel
