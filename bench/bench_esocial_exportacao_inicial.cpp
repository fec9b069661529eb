// The initial export's tracking of generated events: 2,000 admissions (S-2200) recorded by
// Gravar (one registry row and one file row per event, in one transaction, a new key from the
// generator each) against the same rows written by raw prepared inserts of the client library,
// one transaction per event, in the same run. The events are built once, untimed.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "esocial/uDadosIniciaisSpedSocial.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

using namespace ondrel;

namespace {

// Sizes the dataset and is also the expected count in the checks on the built events and on the
// rows written, so all of them follow one change.
constexpr int kEventosExportacao = 2000;

// Admissions with the columns the document and the registry need: company, employee, name, CPF.
void PreencheExportacaoInicial(TESocialS2200& prEvt) {
    // The dataset belongs to the event object. Its fields must be defined before CreateDataSet,
    // which builds the dataset from them, and only then can rows be appended.
    TClientDataSet* c = prEvt.FClientColaboradores;
    c->AddFieldDef("bdcodemp", ftInteger);
    c->AddFieldDef("bdcodcol", ftInteger);
    c->AddFieldDef("bdnomcol", ftString, 100);
    c->AddFieldDef("bdcpfcol", ftString, 14);
    c->CreateDataSet();
    // Employee codes run from 1 to 2,000 without repeats, while the CPF is the same for all; the
    // code and the name tell the events apart.
    for (int i = 1; i <= kEventosExportacao; ++i) {
        c->Append();
        c->FieldByName("bdcodemp").SetAsInteger(1);
        c->FieldByName("bdcodcol").SetAsInteger(i);
        c->FieldByName("bdnomcol").SetAsString("Colaborador " + std::to_string(i));
        c->FieldByName("bdcpfcol").SetAsString("12345678909");
        c->Post();
    }
    prEvt.FMirto = true;
}

// Empties both tables before a pass of either side. The callers run it before starting the
// stopwatch, so the deletes are not timed, and the final count sees the rows of one pass only.
void LimpaExportacaoInicial() {
    TSQLMGRDoPool q;
    q->ExecSQL("delete from KRH_ES_EMP_TREGISTRO_ESOCIAL");
    q->ExecSQL("delete from KRH_ES_EMP_TARQ_ESOCIAL");
}

// Builds the events once, copies their documents for the raw side, then has both sides write them
// in turn and checks that the last passes wrote all of them.
void BM_ESocialExportacaoInicial_Gravar(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = bench::BancoBench("esocial_exportacao", {});
    // A global that must be set before the events are built and saved. The raw side binds the same
    // 202403 as a literal, so the two have to be changed together.
    WP_REFERENCIA = 202403;
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = "12345678000195";
    PreencheExportacaoInicial(evt);
    evt.GeraArquivo();
    // SkipWithError marks the run as failed but does not leave the function.
    if (int(evt.GetEventos().size()) != kEventosExportacao) state.SkipWithError("the events were not built");
    // The texts are copied out beforehand, so the raw side writes the same documents and spends no
    // timed work on producing them.
    std::vector<std::string> xmls;
    for (const auto& e : evt.GetEventos()) xmls.push_back(e.Documento->GetXML());
    TExportaDadosIniciaisMirto exp(nullptr, tesCadastroColaborador);
    // Worked out once from the error and warning counts of the build, and bound as BDCODSTATUS in
    // each raw registry row.
    const int status = TExportaDadosIniciaisMirto::GetStatus(evt.FObjInconsistencias->CountErros(),
                                                             evt.FObjInconsistencias->CountAtencao());

    auto nosso = [&](bench::TCronometro& cron) {
        LimpaExportacaoInicial();
        cron.Inicia();
        exp.Gravar(&evt);
    };

    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    int64_t escritos = 0;
    // Prepares four statements, reads the movement type, then writes one event per transaction.
    // Preparing is inside the timed part, once per pass and not once per event.
    auto bruto = [&](bench::TCronometro& cron) {
        LimpaExportacaoInicial();
        cron.Inicia();
        ITransaction* tra = bruta.Inicia();
        // The 0 tells the client library that the SQL text ends at its null character, and the 3
        // is the SQL dialect.
        IStatement* chave = att->prepare(&st, tra, 0, "select gen_id(GEN_KRH_ES_CHAVE_ARQ, 1) from rdb$database", 3,
                                         IStatement::PREPARE_PREFETCH_METADATA);
        IStatement* tipo = att->prepare(&st, tra, 0,
                                        "select BDCODTMESOCIAL from KRH_ES_BASE_MOVIMENTO_ESOCIAL where upper(BDEVENTO) = "
                                        "'S-2200'",
                                        3, IStatement::PREPARE_PREFETCH_METADATA);
        IStatement* reg = att->prepare(&st, tra, 0,
                                       "insert into KRH_ES_EMP_TREGISTRO_ESOCIAL (BDCODEMP, BDCHAVE, BDCODTMESOCIAL, "
                                       "BDCODSTATUS, BDREFINI) values (?, ?, ?, ?, ?)",
                                       3, IStatement::PREPARE_PREFETCH_METADATA);
        IStatement* arq = att->prepare(&st, tra, 0,
                                       "insert into KRH_ES_EMP_TARQ_ESOCIAL (BDCODEMP, BDCHAVE, BDARQ) values (?, ?, ?)", 3,
                                       IStatement::PREPARE_PREFETCH_METADATA);
        // Prepared statements belong to the connection, not to the transaction they were prepared
        // in, so all four stay usable after this commit.
        tra->commit(&st);
        IMessageMetadata* outChave = chave->getOutputMetadata(&st);
        IMessageMetadata* outTipo = tipo->getOutputMetadata(&st);
        IMessageMetadata* inReg = reg->getInputMetadata(&st);
        IMessageMetadata* inArq = arq->getInputMetadata(&st);
        // Each buffer is as long as the message its metadata describes; values and null flags are
        // placed in it by the offsets that metadata gives.
        std::vector<unsigned char> bufChave(outChave->getMessageLength(&st)), bufTipo(outTipo->getMessageLength(&st)),
            bufReg(inReg->getMessageLength(&st)), bufArq(inArq->getMessageLength(&st));
        // Clears the null flag, then copies the value in the width the parameter asks for. The
        // lowest bit of a type code only says that the column can be null, so it is masked off:
        // 581 becomes 580, which is SQL_INT64, and 8 bytes are copied. Any other type gets 4
        // bytes, so use this only for INTEGER and BIGINT parameters.
        auto poeInt = [&](IMessageMetadata* m, std::vector<unsigned char>& b, unsigned i, int64_t v) {
            *reinterpret_cast<short*>(&b[m->getNullOffset(&st, i)]) = 0;
            unsigned char* p = &b[m->getOffset(&st, i)];
            if ((m->getType(&st, i) & ~1u) == SQL_INT64) std::memcpy(p, &v, 8);
            else {
                int32_t x = int32_t(v);
                std::memcpy(p, &x, 4);
            }
        };
        // The movement type is read once, as Gravar reads it once per event object.
        tra = bruta.Inicia();
        IResultSet* rs = tipo->openCursor(&st, tra, nullptr, nullptr, outTipo, 0);
        int32_t codTipo = 0;
        // Without a matching row the type stays 0 and is bound as such.
        if (rs->fetchNext(&st, bufTipo.data()) == IStatus::RESULT_OK)
            std::memcpy(&codTipo, &bufTipo[outTipo->getOffset(&st, 0)], 4);
        rs->close(&st);
        tra->commit(&st);
        // Counted afresh in each pass, so the check at the end concerns the last raw pass alone.
        escritos = 0;
        for (const std::string& xml : xmls) {
            tra = bruta.Inicia();
            // The cursor is reopened for each event because each opening runs gen_id once and
            // yields a new key, shared by the registry row and the file row.
            rs = chave->openCursor(&st, tra, nullptr, nullptr, outChave, 0);
            rs->fetchNext(&st, bufChave.data());
            int64_t k = 0;
            std::memcpy(&k, &bufChave[outChave->getOffset(&st, 0)], 8);
            rs->close(&st);
            poeInt(inReg, bufReg, 0, 1);
            poeInt(inReg, bufReg, 1, k);
            poeInt(inReg, bufReg, 2, codTipo);
            poeInt(inReg, bufReg, 3, status);
            poeInt(inReg, bufReg, 4, 202403);
            reg->execute(&st, tra, inReg, bufReg.data(), nullptr, nullptr);
            poeInt(inArq, bufArq, 0, 1);
            poeInt(inArq, bufArq, 1, k);
            ISC_QUAD id;
            // createBlob fills in the id. The text is written and the blob closed before the row
            // that refers to it is inserted, all in the same transaction.
            IBlob* b = att->createBlob(&st, tra, &id, 0, nullptr);
            b->putSegment(&st, unsigned(xml.size()), xml.data());
            b->close(&st);
            *reinterpret_cast<short*>(&bufArq[inArq->getNullOffset(&st, 2)]) = 0;
            // The message carries only the 8-byte blob id for the third column, not the document
            // text.
            std::memcpy(&bufArq[inArq->getOffset(&st, 2)], &id, sizeof id);
            arq->execute(&st, tra, inArq, bufArq.data(), nullptr, nullptr);
            tra->commit(&st);
            ++escritos;
        }
        // Metadata objects are reference counted and are released; statements are freed, which
        // also drops them on the server. Both happen in each pass because each pass prepares its
        // own.
        for (IReferenceCounted* r : std::vector<IReferenceCounted*>{outChave, outTipo, inReg, inArq}) r->release();
        for (IStatement* s : {chave, tipo, reg, arq}) s->free(&st);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    TSQLMGRDoPool q;
    // The tables are emptied before each pass, so this counts what the last pass wrote, whichever
    // side ran it; escritos covers the raw side separately.
    q->CommandText("select count(*) N from KRH_ES_EMP_TARQ_ESOCIAL", 0);
    if (q->FieldByName("N").AsInteger() != kEventosExportacao || escritos != kEventosExportacao)
        state.SkipWithError("both sides must write every event");
    state.counters["eventos"] = kEventosExportacao;
}
BENCHMARK(BM_ESocialExportacaoInicial_Gravar)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
