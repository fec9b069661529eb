#pragma once
// Private to the units of uApuracaoPontoMirto: the write transaction and the rows a load keeps.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/Variants.h"
#include "framework/uConexao.h"
#include "time/uApuracaoPontoMirto.h"

namespace ondrel {

class TFBConnection;
class TSQLMGR;

// One transaction for a write operation of the time sheet (a save's unit, TGravacaoUnica): every
// statement runs in it, and reads made through Leitor or any manager of the thread see them, so
// the web product's queue and the log go in with the sheet; Confirma commits, and leaving without
// it rolls back.
class TTransacaoPonto {
public:
    TTransacaoPonto();
    ~TTransacaoPonto();
    TTransacaoPonto(const TTransacaoPonto&) = delete;
    TTransacaoPonto& operator=(const TTransacaoPonto&) = delete;

    void Executa(const std::string& prSQL, const std::vector<Variant>& prParams = {});
    // A plain SQL manager on the same connection.
    TSQLMGR& Leitor();
    void Confirma();

private:
    TGravacaoUnica FGravacao;
    TFBConnection& FCon;
    std::unique_ptr<TSQLMGR> FLeitor;
};

// A stored sheet day as a load keeps it.
struct TLinhaPonto {
    int64_t Codigo = 0;
    int Data = 0;   // date serial
    int Ref = 0;
    int Ordem = 0;
    std::string Observacao;
    bool Diaria = false;
    bool DiariaNula = true;
};

struct THoraPonto {
    int Coluna = 0;
    std::string Hora;
    int TipoFalta = 0;   // as stored (-1: neither marked nor typed)
    int Origem = 0;
};

// The sheet rows of a month by date, and the codes in row order.
struct TFolhaPonto {
    std::unordered_map<int, TLinhaPonto> PorData;
    std::string Codigos;
    bool Vazia() const { return PorData.empty(); }
    const TLinhaPonto* Linha(TDateTime prData) const;
};

// Reads the open sheet rows of a data-access object.
void LeFolhaPonto(TDAOFactory& prDAO, TFolhaPonto& prFolha);

// A weekday row of a time table as the evaluation reads it.
struct TDiaQuadroPonto {
    int Dia = 0, TipoDSR = 0, CodQHH = 0;
    std::string Descricao, HorFlexivel, InterVariavel;
};

// A holiday of the register with the places and union it is restricted to.
struct TFeriadoPonto {
    TDateTime Data;
    int Cid = 0, UF = 0, Sind = 0;
    bool TemCid = false, TemUF = false, TemSind = false;
};

// The batch currently alive, none outside one.
TLoteApuracaoPonto* LoteApuracaoAtual();

// What the employee query of the month gives about one employee.
struct TLinhaFunPonto {
    bool TemTransferencia = false;
    TDateTime DataTransferencia, DataAdmissao, DataRescisao;
    bool TemRescisao = false, DescansoIndenizado = false;
    int FechaMes = 0, TipoCol = 0, IncNoturno = 0;
    double HorasDiarias = 0, PercNoturno = 0;
};

// The employee's kind in the month (the company pay items of absences and rest depend on it).
struct TLinhaColRefPonto {
    int TipoCol = 0, Grupo = 0, Categoria = 0, CategoriaESocial = 0;
    bool Aulista = false;
};

// A manual punch correction as stored.
struct TManualLinhaPonto {
    int64_t CodPonto = 0;
    int Coluna = 0;
    std::string HoraAnt, HoraAtu, Observacao;
};

// The time sheets of a company and month read at once in a batch: each query runs the first time
// an engine asks for it, as an engine alone would for its employee, and the employees' rows are
// then found in memory.
struct TFolhasEmpresaPonto {
    std::unordered_map<int, TFolhaPonto> Folhas;                    // by employee
    std::unordered_map<int64_t, std::vector<THoraPonto>> Horas;     // by day, by column
    std::unordered_map<int, std::vector<TManualLinhaPonto>> Manuais;   // by employee, as stored
    std::unordered_map<int64_t, std::vector<std::pair<int, Currency>>> Verbas;   // by day
    bool HorasLidas = false, ManuaisLidos = false, VerbasLidas = false;
};

// An assignment row of the employee as the evaluation reads it.
struct TVinculoPonto {
    TDateTime DataCol, DataIniEscala, DataInicialEscala, DtaInicialFolga;
    int CodQH = 0, CodPQua = 0, TipoJornada = 0, TipoEscala = 0, TipoRevezamento = 0;
    int Trabalha = 0, Folga = 0, AlteraOrdemFolga = 0;
    bool FolgasAlternadas = false;
    bool Marcados[7] = {false, false, false, false, false, false, false};
};
// Reads the assignment rows of an open selection (the employee's, or with prPorColaborador every
// employee's by BDCODCOL).
void LeVinculosPonto(TDAOFactory& prQ, std::vector<TVinculoPonto>* prVinculos,
                     std::unordered_map<int, std::vector<TVinculoPonto>>* prPorColaborador);

// The batch's side of the loads (uApuracaoPontoMirto_Lote.cpp). Each answers false (and reads
// nothing) outside a batch or for an employee something was written for in the batch, whose rows
// are then read on their own as before.
bool LoteFolhas(int prEmp, int prCol, int prRef, const TFolhasEmpresaPonto*& prFolhas);
void LoteLeHoras(int prEmp, int prRef);
void LoteLeManuais(int prEmp, int prRef);
void LoteLeVerbas(int prEmp, int prRef);
bool LoteFuncionario(int prEmp, int prCol, int prRef, const TLinhaFunPonto*& prLinha);
bool LoteColRef(int prEmp, int prCol, int prRef, const TLinhaColRefPonto*& prLinha);
bool LoteSituacoes(int prEmp, int prCol, TDateTime prIni, TDateTime prFim, std::vector<TSitFerPonto>& prPeriodos);
bool LoteFerias(int prEmp, int prCol, TDateTime prIni, TDateTime prFim, std::vector<TSitFerPonto>& prPeriodos);
// The employee's union in the month (prAchou false: no assignment row).
bool LoteSindicato(int prEmp, int prCol, int prRef, bool& prAchou, int& prSindicato);
// The employee's assignment rows up to a day, oldest first.
bool LoteVinculos(int prEmp, int prCol, TDateTime prData,
                  std::vector<TVinculoPonto>& prVinculos);
// The days of whole-day absences entered by hand (not by the evaluation) in a range.
bool LoteFaltas(int prEmp, int prCol, TDateTime prIni, TDateTime prFim, std::vector<TDateTime>& prDatas);
// The service taker (BDORDEM) of the employee's stored day (prOrdem none: no day, or none given).
bool LoteOrdemDoDia(int prEmp, int prCol, TDateTime prData, const int*& prOrdem);
// The employee's rows change: the batch stops answering for him.
void MarcaAlteradoNoLote(int prEmp, int prCol);
// The employee's absences change: the batch stops answering for them.
void MarcaFaltasAlteradasNoLote(int prEmp, int prCol);
// The employee query of the month: one employee, or (prCol 0) every employee of the company with
// BDCODCOL first.
std::string SQLFuncionarioPonto(int prEmp, int prCol);
void LeLinhaFunPonto(TDAOFactory& prQ, TLinhaFunPonto& prLinha);

struct TRegrasMesPonto;
struct TVerbasClassePonto;

// What a batch shares: rows of the catalogue and of the rules that are the same for every
// employee of the company.
struct TLoteApuracaoPonto::TDados {
    std::map<std::string, std::shared_ptr<TRegrasMesPonto>> Regras;
    std::map<std::string, std::shared_ptr<TVerbasClassePonto>> Verbas;
    std::map<std::string, TDadosVerbaPonto> DadosVerba;          // "pay item.yyyymm"
    std::map<std::string, std::vector<TDiaQuadroPonto>> DiasQuadro;   // "plan.schedule"
    std::map<std::string, std::vector<TFeriadoPonto>> Feriados;    // "first month.last month"
    // The company's rows of a month, by (company, month) or "company.first day.last day".
    std::map<std::pair<int, int>, std::unique_ptr<TFolhasEmpresaPonto>> Folhas;
    std::map<std::pair<int, int>, std::unordered_map<int, TLinhaFunPonto>> Funcionarios;
    std::map<std::pair<int, int>, std::unordered_map<int, TLinhaColRefPonto>> ColRef;
    std::map<std::string, std::unordered_map<int, std::vector<TSitFerPonto>>> Situacoes, Ferias;
    std::map<std::pair<int, int>, std::unordered_map<int, int>> Sindicatos;   // (company, month)
    std::map<std::string, std::unordered_map<int, std::vector<TVinculoPonto>>>
        Vinculos;                                                                // "company.day"
    std::map<std::string, std::unordered_map<int, std::vector<TDateTime>>> Faltas;   // "company.first.last"
    std::map<std::pair<int, int>, std::unordered_map<int, std::optional<int>>> Ordens;   // (company, day)
    // Employees something was written for while the batch lived.
    std::set<std::pair<int, int>> Alterados, FaltasAlteradas;
};

struct TApuracaoPontoMirto::TEstadoCarga {
    TFolhaPonto Mes;                                              // the month's sheet
    std::unordered_map<int64_t, std::vector<THoraPonto>> Horas;   // hour rows of the month's days
    bool HorasCarregadas = false;
    // Assignment rows of the employee, oldest first.
    using TVinculo = TVinculoPonto;
    std::vector<TVinculo> Vinculos;
    bool VinculosCarregados = false;
    // Weekday rows of a schedule ("plan.schedule").
    using TDiaQuadro = TDiaQuadroPonto;
    std::map<std::string, std::vector<TDiaQuadro>> DiasQuadro;
    std::map<std::string, std::vector<int>> DescansoQuadro;       // weekly-rest weekdays
    // Intermittent contracts of the last select.
    struct TContrato {
        int Codigo = 0, TipoHorario = 0, CodQHH = 0, DiaDescanso = 0;
        TDateTime Inicio, Fim;
    };
    std::vector<TContrato> Contratos;
    // What the hooks read for a range, kept for the engine's life: the evaluation asks again
    // after clearing its own caches, and these rows do not change under it.
    std::map<std::string, std::vector<std::string>> Feriados;
    std::map<std::string, std::vector<TSitFerPonto>> Situacoes, Ferias;
    std::map<int, std::optional<TLinhaFunPonto>> Funcionario;    // by month; empty: no row
};

// H.MM (the decimals are minutes) and decimal hours.
Currency HorasParaHMM(Currency prHoras);
Currency HMMParaHoras(Currency prHMM);

void NotificaComando(const std::string& prSQL);
// The registered upload of an evaluation, none when the web layer registered nothing.
std::unique_ptr<TUploadApuracaoPonto> CriaUploadApuracaoPonto(TComponent* prOwner);

}  // namespace ondrel
