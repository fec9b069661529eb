/*
 * Fills the exporter's loader slots, stores the generated events and turns the validation list
 * into the system's inconsistency list. For storage, an event object gets one movement type, one
 * status and one month, then a loop takes a new key per generated event and writes a registry row
 * and a file row under it. The same key in both rows is what ties them together.
 */
#include "esocial/uDadosIniciaisSpedSocial.h"

#include <memory>

#include "esocial/uESocialCarregaCadastro.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "esocial/uKRH_ES_BASE_MOVIMENTO_ESOCIALDBMGR.h"
#include "esocial/uKRH_ES_EMP_TARQ_ESOCIALDBMGR.h"
#include "esocial/uKRH_ES_EMP_TREGISTRO_ESOCIALDBMGR.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uConexao.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

int64_t TRHMetodosClient::GetChaveArqESocial(int, int prQuantidade) {
    TFBConnection& c = GetDataModule("dmRHCadastro").Connection();
    // gen_id advances the generator by the whole quantity and returns the last value reserved, so
    // the first one is found by stepping back. With the generator at 10 and a quantity of 3 it
    // returns 13, and the result is 11, leaving 11 to 13 for the caller. A quantity below 1 counts
    // as 1.
    Variant v = c.QueryValue("select gen_id(GEN_KRH_ES_CHAVE_ARQ, " + IntToStr(prQuantidade < 1 ? 1 : prQuantidade) +
                             ") from rdb$database");
    return v.AsInt64() - (prQuantidade > 1 ? prQuantidade - 1 : 0);
}

TExportaDadosIniciaisMirto::TExportaDadosIniciaisMirto(TComponent* AOwner, TTipoExportacaoSped prTipoArquivo)
    : TExportaDadosIniciais(AOwner, prTipoArquivo) {
    wpGeraArquivoeSocial = IsProjectDebug();
}

void TExportaDadosIniciaisMirto::CriaObjetos() {
    TExportaDadosIniciais::CriaObjetos();
    FS1000 = new TeSocial_Empresa(this);
    FS2100 = new TESocialS2100_mirto(this);
    // The loader of the workers without contract is not part of this edition yet: its slot stays
    // empty and is skipped.
}

void TExportaDadosIniciaisMirto::CriaObjCadColab() {
    TExportaDadosIniciais::CriaObjCadColab();
    FS2200 = new TESocialS2200_mirto(this);
    FS2220 = new TESocialS2220_mirto(this);
    FS2240 = new TESocialS2240_mirto(this);
}

int TExportaDadosIniciaisMirto::GetStatus(int prErros, int prAvisos) {
    // Errors are tested first, so one error with three warnings still gives the error status. The
    // enum's ordinal is one below the stored code, hence the + 1.
    if (prErros > 0) return int(tse_Inconsistencias) + 1;
    if (prAvisos > 0) return int(tse_Aguardando_Avisos) + 1;
    return int(tse_Aguardando) + 1;
}

void TExportaDadosIniciaisMirto::Gravar(TESocial* prEvento) {
    TExportaDadosIniciais::Gravar(prEvento);
    std::unique_ptr<TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR> mov(TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TKRH_ES_EMP_TREGISTRO_ESOCIALMGR> reg(TKRH_ES_EMP_TREGISTRO_ESOCIALMGR::CreateMgr(nullptr, true));
    std::unique_ptr<TKRH_ES_EMP_TARQ_ESOCIALMGR> arq(TKRH_ES_EMP_TARQ_ESOCIALMGR::CreateMgr(nullptr, true));
    const int tipo = mov->GetCodTipoRegistro(prEvento->GetSiglaEvento());
    const TInconsistencias_QEV* lista = prEvento->FObjInconsistencias;
    // Without a list both counts are zero and the status is the plain waiting one. It is worked
    // out once, so all events of this object are stored with the same status.
    const int status = GetStatus(lista ? lista->CountErros() : 0, lista ? lista->CountAtencao() : 0);
    const int ref = GetRefMicro();
    reg->CheckAbreDataSetInicial();
    arq->CheckAbreDataSetInicial();
    TRHMetodosClient cliente;
    for (const auto& e : prEvento->GetEventos()) {
        // An event without a document still gets its file row, with an empty stream. The stream is
        // declared outside the try so that it outlives the Post and the commit that use it.
        TMemoryStream xml(e.Documento ? e.Documento->GetXML() : std::string());
        // Generators stand outside transactions: a rollback below does not give the key back, it
        // only leaves a gap in the numbering.
        const int64_t chave = cliente.GetChaveArqESocial(e.CodEmp, 1);
        // The registry row and the file row of an event go in together or not at all: both
        // managers write on the same connection and the file row's commit takes both.
        try {
            reg->Append();
            reg->SetCODEMP(e.CodEmp);
            reg->SetCHAVE(chave);
            reg->SetCODTMESOCIAL(tipo);
            reg->SetCODSTATUS(status);
            reg->SetREFINI(ref);
            reg->Post();
            reg->GravaPendentes();
            arq->Append();
            arq->SetCODEMP(e.CodEmp);
            arq->SetCHAVE(chave);
            arq->SetARQ(&xml);
            arq->Post();
            arq->CommitRetanning();
        } catch (...) {
            // Only the current pair is undone. Pairs from earlier turns of the loop are already
            // committed and stay, and the rethrow ends the loop, so later events are not written.
            reg->RollBack();
            arq->RollBack();
            throw;
        }
    }
}

void TExportaDadosIniciaisMirto::CarregaInconsistencias(TInconsistencias_QEV* prInconsistencias) {
    if (!prInconsistencias) return;
    prInconsistencias->Clear();
    for (int i = 0; i < FObjInconsistencia->GetCount(); ++i) {
        TObjIncSpedSocial* item = FObjInconsistencia->GetObjInc(i);
        auto* abrir = new TObjAbrirTelaeSocial(prInconsistencias);
        abrir->wValues = item->FValues;
        // Values lead and descriptions may run short. Values 1 and 25 with the single description
        // Empresa give "Empresa: 1" and ": 25", so no value is dropped.
        for (size_t k = 0; k < item->FValues.size(); ++k)
            abrir->wCampos.push_back((k < item->FDescricaoValues.size() ? item->FDescricaoValues[k] : std::string()) +
                                     ": " + item->FValues[k]);
        abrir->wTipo = item->FtipoRegistro;
        // Only tissAviso becomes a note; any other type, including one added later, is reported as
        // an error.
        if (item->FTipo == tissAviso)
            prInconsistencias->Add_Informativo(item->FDescricao, abrir->wCampos, true, abrir, ciNenhum, "");
        else
            prInconsistencias->Add_Erro(item->FDescricao, abrir->wCampos, true, abrir, ciNenhum, "");
    }
}

}  // namespace ondrel
