#pragma once
// The loaders of the accident report and health certificate, the leaves and returns, the job
// stability, the hazardous working conditions and the events around the end of a contract: each
// fills its event's datasets for the companies of the screen and the event's competence month
// (FCompetencia). A load without a company, or with a competence of fewer than six digits, stops
// before any statement with "Empresa não informada." or "Competência não informada.".
#include <string>

#include "esocial/uComponentesTela.h"
#include "esocial/uESocialSST.h"

namespace ondrel {

#define ONDREL_ESOCIAL_LOADER(Classe, Base)                                        \
    using Base::Base;                                                              \
    std::string ClassName() const override { return #Classe; }                     \
    TComponentesTela* getDadosTela();                                              \
    void CarregarDados() override;                                                 \
    void TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) override;

class TESocialS2260_mirto : public TESocialS2260 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2260_mirto, TESocialS2260)
    std::string GetSqlCAT();
    std::string GetSqlCATPAtingidas();
    std::string GetSqlCATAgCausador();
    std::string GetSqlCATTestemunhas();
};

class TESocialS2280_mirto : public TESocialS2280 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2280_mirto, TESocialS2280)
    std::string GetSqlASO();
    std::string GetSqlASO_Exames();
    // No statement: the certificate's risk factors are not loaded, the dataset stays empty.
    std::string GetSqlASO_Riscos();
    std::string GetSqlASO_Monit();
    // A certificate becomes an event only with what evtMonit requires of it: at least one exam,
    // and each exam (of the first 99, the ones the event takes) with its date and a procedure
    // performed of 1 to 9999; every lack is an error naming the certificate and the exam, with
    // the keys of the employee, and no event is built.
    bool ValidarInformacoesRegistro(TClientDataSet* prDados) override;
};

class TESocialS2320_mirto : public TESocialS2320 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2320_mirto, TESocialS2320)
    std::string GetSqlAfastamentos();
};

class TESocialS2330_mirto : public TESocialS2330 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2330_mirto, TESocialS2330)
    std::string GetSqlRetornoAfastamentos();
};

class TESocialS2340_mirto : public TESocialS2340 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2340_mirto, TESocialS2340)
    std::string GetSqlEstabilidadeInicio();
};

class TESocialS2345_mirto : public TESocialS2345 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2345_mirto, TESocialS2345)
    std::string GetSqlEstabilidadeFim();
};

class TESocialS2360_mirto : public TESocialS2360 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2360_mirto, TESocialS2360)
    std::string GetSqlCondDifTrab();
    std::string GetSqlCondDifTrabFatorRisco();
    std::string GetSqlCondDifTrabFatorRiscoEPI();
};

class TESocialS2365_mirto : public TESocialS2365 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2365_mirto, TESocialS2365)
    std::string GetSqlCondDifTrab();
    std::string GetSqlCondDifTrabFatorRisco();
};

class TESocialS2400_mirto : public TESocialS2400 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2400_mirto, TESocialS2400)
    std::string GetSqlAvisoPrevio();
};

class TESocialS2405_mirto : public TESocialS2405 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2405_mirto, TESocialS2405)
    std::string GetSqlCancelAvPrevio();
};

// The termination's data are the framework's own: the load only marks itself as the edition's.
class TESocialS2800_mirto : public TESocialS2800 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2800_mirto, TESocialS2800)
};

class TESocialS2820_mirto : public TESocialS2820 {
public:
    ONDREL_ESOCIAL_LOADER(TESocialS2820_mirto, TESocialS2820)
    std::string GetSqlReintegracoes();
};

#undef ONDREL_ESOCIAL_LOADER

}  // namespace ondrel
