// Calculated pay items of a payroll month over the shared catalogue, against the same work done on
// the catalogue rows fetched with the client library alone into a plain map, the two sides run in
// turn in one benchmark. For each of 2,000 employees: 30 pay items added with their values (each
// checked against the catalogue), sorted by catalogue order then code, and walked for the signed
// total and the hour-type items.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "calc/uVerbasCalc.h"
#include "framework/SysUtils.h"
#include "payitems/uVerbasDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 2000;
constexpr int kVerbas = 300;
constexpr int kPorColaborador = 30;

const std::string& BancoVerbas() {
    const std::string n = std::to_string(kVerbas);
    return ondrel::bench::BancoBench(
        "verbascalc",
        {{"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDORDEMVER) values (:i, "
          "'Verba ' || :i, '1.001.0.0.' || lpad(:i, 3, '0'), mod(:i * 7, 50)); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (:i, 202001, "
          "mod(:i, 4), mod(:i, 5)); i = i + 1; end end"}});
}

const char* const kCatalogo =
    "select V.BDCODVER, V.BDCLAVER, V.BDORDEMVER, VR.BDTIPOCODVER, VR.BDTIPOREFVER from KRH_BASE_TVERBAS V "
    "left outer join VW_KRH_BASE_TVERBAS_REF VR on (VR.BDCODVER = V.BDCODVER)";

// The pay items of employee c: 30 codes spread over the catalogue, in no order.
int Codigo(int c, int k) { return 1 + (c * 13 + k * 37) % kVerbas; }

// Our lists over the catalogue manager, as the calculation context keeps them.
struct TNosso {
    TComponent Dono;
    TVerbasMGR* Cat;
    std::unique_ptr<TVerbasCalc> Lista;
    TNosso() {
        BancoVerbas();
        Cat = TVerbasMGR::CreateMgr(&Dono, false);
        Cat->SetCompentencia(202303);
        Cat->CommandText(kCatalogo, 0);
        Lista = std::make_unique<TVerbasCalc>(nullptr, Cat);
    }
    // One month's employees; answers the signed total and the count of hour-type items.
    std::pair<Currency, int> Mes() {
        TVerbasCalc& lista = *Lista;
        Currency total;
        int horas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            lista.Clear();
            for (int k = 0; k < kPorColaborador; ++k)
                lista.AddVerba(Codigo(c, k), Currency(k), Currency(100 + k), Currency(0), Currency(0), Currency(0), tovCol, "");
            lista.OrdenaVerbas();
            for (int i = 0; i < lista.Count(); ++i) {
                total += lista.GetItem(i)->SomaValor();
                if (lista.GetItem(i)->TipoRefVer() == vtfHora) ++horas;
            }
        }
        return {total, horas};
    }
};

// The same work on the catalogue rows fetched with the client library alone into a plain map.
struct TBruto {
    struct TAtrib {
        int Ordem, Tipo, TipoRef;
    };
    std::unordered_map<int, TAtrib> Catalogo;
    struct TItem {
        int Cod;
        const TAtrib* A;
        int64_t Ref, Valor;
    };
    std::vector<TItem> Lista;

    TBruto() {
        using namespace Firebird;
        bench::TConexaoBruta bruta(BancoVerbas());
        ThrowStatusWrapper& st = bruta.St;
        ITransaction* tra = bruta.Inicia();
        IStatement* s = bruta.Att->prepare(&st, tra, 0, kCatalogo, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* out = s->getOutputMetadata(&st);
        std::vector<unsigned char> buf(out->getMessageLength(&st));
        IResultSet* rs = s->openCursor(&st, tra, nullptr, nullptr, out, 0);
        auto inteiro = [&](unsigned i) {
            int32_t v = 0;
            if (!*reinterpret_cast<short*>(&buf[out->getNullOffset(&st, i)])) std::memcpy(&v, &buf[out->getOffset(&st, i)], 4);
            return int(v);
        };
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK)
            Catalogo[inteiro(0)] = TAtrib{inteiro(2), inteiro(3), inteiro(4)};
        rs->close(&st);
        out->release();
        s->free(&st);
        tra->commit(&st);
    }
    std::pair<int64_t, int> Mes() {
        int64_t total = 0;
        int horas = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            Lista.clear();
            for (int k = 0; k < kPorColaborador; ++k) {
                const int cod = Codigo(c, k);
                auto it = Catalogo.find(cod);
                if (it == Catalogo.end()) continue;
                if (std::any_of(Lista.begin(), Lista.end(), [&](const TItem& i) { return i.Cod == cod; })) continue;
                Lista.push_back(TItem{cod, &it->second, int64_t(k) * 10000, int64_t(100 + k) * 10000});
            }
            std::sort(Lista.begin(), Lista.end(), [](const TItem& a, const TItem& b) {
                return a.A->Ordem != b.A->Ordem ? a.A->Ordem < b.A->Ordem : a.Cod < b.Cod;
            });
            for (const auto& i : Lista) {
                total += i.A->Tipo == 0 ? i.Valor : (i.A->Tipo == 1 ? -i.Valor : 0);
                if (i.A->TipoRef == 1) ++horas;
            }
        }
        return {total, horas};
    }
};

// Both sides over the same month, alternating; each side's catalogue is loaded before the runs.
void BM_VerbasCalc(benchmark::State& state) {
    TNosso nosso;
    TBruto bruto;
    std::pair<Currency, int> rNosso;
    std::pair<int64_t, int> rBruto;
    bench::Intercala(
        state, [&](bench::TCronometro&) { rNosso = nosso.Mes(); }, [&](bench::TCronometro&) { rBruto = bruto.Mes(); },
        7);
    // Both sides must have done the same work.
    if (rNosso.first.Raw() != rBruto.first || rNosso.second != rBruto.second)
        state.SkipWithError("os dois lados divergem");
    state.counters["colaboradores"] = kColaboradores;
}
BENCHMARK(BM_VerbasCalc)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
