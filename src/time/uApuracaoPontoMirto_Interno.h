#pragma once
// Private to the units of uApuracaoPontoMirto: the write transaction and the rows a load keeps.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/Variants.h"
#include "time/uApuracaoPontoMirto.h"

namespace ondrel {

class TFBConnection;
class TSQLMGR;

// One transaction of the time-sheet data module for a write operation: every statement runs in
// it and reads made through Leitor see them; Confirma commits, and leaving without it rolls back.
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
    TFBConnection& FCon;
    std::unique_ptr<TSQLMGR> FLeitor;
    bool FFim = false;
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
};

struct TApuracaoPontoMirto::TEstadoCarga {
    TFolhaPonto Mes;                                              // the month's sheet
    std::unordered_map<int64_t, std::vector<THoraPonto>> Horas;   // hour rows of the month's days
    bool HorasCarregadas = false;
    // Assignment rows of the employee, oldest first.
    struct TVinculo {
        TDateTime DataCol, DataIniEscala, DataInicialEscala, DtaInicialFolga;
        int CodQH = 0, CodPQua = 0, TipoJornada = 0, TipoEscala = 0, TipoRevezamento = 0;
        int Trabalha = 0, Folga = 0, AlteraOrdemFolga = 0;
        bool FolgasAlternadas = false;
        bool Marcados[7] = {false, false, false, false, false, false, false};
    };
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
};

// H.MM (the decimals are minutes) and decimal hours.
Currency HorasParaHMM(Currency prHoras);
Currency HMMParaHoras(Currency prHMM);

void NotificaComando(const std::string& prSQL);
// The registered upload of an evaluation, none when the web layer registered nothing.
std::unique_ptr<TUploadApuracaoPonto> CriaUploadApuracaoPonto(TComponent* prOwner);

}  // namespace ondrel
