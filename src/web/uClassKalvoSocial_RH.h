#pragma once
// Uploads of HR records to the web product Kalvo. The evaluation of a time sheet is queued in
// KRH_KALVO_APURACAO_PONTO for the sending process; nothing goes over the network here.
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "time/uApuracaoPontoMirto.h"

namespace ondrel {

class TClassKalvoSocial_ApuracaoPonto : public TComponent, public TUploadApuracaoPonto {
public:
    explicit TClassKalvoSocial_ApuracaoPonto(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ApuracaoPonto"; }

    void SetOrigem(const std::string& prOrigem) override { FOrigem = prOrigem; }
    void SetTotaisVerbasAgrupadas(TClientDataSet* prTotais) override { FTotais = prTotais; }
    void SetMensagens(const TStrings& prMensagens) override;
    void AddApuracao(int prCodEmp, int prCodCol, int prRefPonto, bool prOficial, const std::string& prEmpCol,
                     TDateTime prDataPrevia) override;
    // Queues the batch in one transaction; raises the database's message when it fails.
    void GravaTabelaKalvoSocial() override;
    void Clear() override;

    int Count() const { return int(FApuracoes.size()); }

private:
    struct TApuracao {
        int CodEmp, CodCol, RefPonto;
        bool Oficial;
        std::string EmpCol;
        TDateTime DataPrevia;
    };
    std::string FOrigem;
    TClientDataSet* FTotais = nullptr;
    std::string FMensagens;
    std::vector<TApuracao> FApuracoes;
};

}  // namespace ondrel
