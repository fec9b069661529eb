#pragma once
// What the system knows about a worker independently of any one table: which class groups count
// as employee, contributor, intern or non-resident foreigner, the Portuguese texts of the
// personal-data codes, the combo boxes of the employee screens, the additional special-retirement
// rate, and the SQL texts that load employees or autonomous workers for a calculation through the
// database's selectable procedures. Class operations only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/TypInfo.h"

namespace ondrel {

class TComboBox;
class TTabelasCalculo;
class TParCalculo;

// Kind of person a class-group condition selects.
#define PEOPLE_LIST_TTipoColFiltroClasse(X) X(tcfcColaborador) X(tcfcContribuinte) X(tcfcTodos) X(tcfcEstagiario)
ONDREL_ENUM_NAMES(TTipoColFiltroClasse, uint8_t, PEOPLE_LIST_TTipoColFiltroClasse)

// One autonomous-worker service that is not stored yet, as SQLConsultaAutonomoMemory takes it.
class TObjCalcAutonomoMemory : public TComponent {
public:
    explicit TObjCalcAutonomoMemory(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TObjCalcAutonomoMemory"; }

    int FCodAtvM = 0;
    int FCodEmp = 0;
    int FCodTer = 0;
    int FCodServ = 0;
    int FCodCidade = 0;
    int FRef = 0;          // yyyymm
    std::string FNrDoc;
    TDateTime FData;
    TDateTime FDataPag;
    TDateTime FDataCont;
    std::string FHora;
    Currency FValor;
    int FPlanoCC = 0;
    int FCodCC = 0;
    Currency FPercISS;
    bool FLanNovo = false;
};

class TColaborador : public TObject {
public:
    std::string ClassName() const override { return "TColaborador"; }

    // Class groups (ordinals of TClasseFunc as stored in BDGRUPOCLA).
    static bool IsColaborador(int prClasse);       // 1, 4, 5, 7, 8, 9, 10, 11
    static bool IsContribuinte(int prClasse);      // 2, 3, 6, 11, 12
    static bool IsEstagiario(int prClasse);        // 5
    static bool IsEstrangeiroNRes(int prClasse);   // 11
    // An employee contract (BDCONTRCOL 0).
    static bool IsContrCol(int prContrCol);
    // Additional special-retirement rate, in percent, of an exposure code: 2 and 6 give 12, 3 and
    // 7 give 9, 4 and 8 give 6, any other 0.
    static Currency GetRatAposent(int16_t prOcorrencia);

    // Texts of stored codes.
    static std::string GetDescCabelo(int prOrd);
    static std::string GetDescDef(int prOrd);
    static std::string GetDescGrauInst(int prOrd);
    static std::string GetDescOlhos(int prOrd);
    static std::string GetDescRaca(int prOrd);
    static std::string GetDescTipoSangue(int prOrd);
    static std::string GetDescRegimeTrab(int prOrd);
    static std::string GetDescPlanoSegregacao(int prOrd);
    static std::string GetDescNaoInformadoSimNao(int prOrd);
    static std::string GetDescEstCivil(int prOrd);
    // The value names without their prefix ("Feminino", "Horista_especial", "Diario", ...).
    static std::string GetDescSexo(int prOrd);
    static std::string GetDescTipoCol(int prOrd);
    static std::string GetDescFormaPag(int prOrd);
    static std::string GetDescIncAdic(int prOrd);
    static std::string GetDescModoPag(int prOrd);
    static std::string GetDescModoPagPixTpCh(int prOrd);
    // The texts of the declared values; empty (not "Não informado") for any other ordinal.
    static std::string GetDescNatOcup(int prOrd);
    static std::string GetDescTipoConta(int prOrd);
    static std::string GetDescVincEmp(int prOrd);
    // As the regime texts, ordinal 1 reading "2 - RPPS - Regime Próprio de Previdência Social".
    static std::string GetDescRegimePrevidenciario(int prOrd);

    // Combo boxes of the employee screens: each fills its box and selects the first item.
    static void ComboCabelo(TComboBox* prCombo);
    static void ComboDef(TComboBox* prCombo);
    static void ComboOlhos(TComboBox* prCombo);
    static void ComboRaca(TComboBox* prCombo);
    static void ComboTipoSangue(TComboBox* prCombo);
    static void ComboIndicativoAdmissao(TComboBox* prCombo);
    static void ComboIndicativoFGTSDesligamento(TComboBox* prCombo);
    static void ComboMotivoContratacao(TComboBox* prCombo);
    static void ComboTipoCalcPensaoCol(TComboBox* prCombo);
    static void ComboTipoJornada(TComboBox* prCombo);
    static void ComboTipoProcesso(TComboBox* prCombo);
    static void ComboTipoRegistroCivil(TComboBox* prCombo);
    static void ComboTipoRegJornTrabalho(TComboBox* prCombo);
    static void ComboTipoRegPrev(TComboBox* prCombo);
    static void ComboTipoRegTrab(TComboBox* prCombo);
    static void ComboTpParcelamento(TComboBox* prCombo);
    static void ComboTpPessoa(TComboBox* prCombo);
    static void ComboGrauInst(TComboBox* prCombo);
    static void ComboRegimeTrab(TComboBox* prCombo);
    static void ComboPlanoSegregacao(TComboBox* prCombo);
    static void ComboIncAdic(TComboBox* prCombo);
    static void ComboModoPag(TComboBox* prCombo);
    static void ComboModoPagPixTpCh(TComboBox* prCombo);
    static void ComboNatOcup(TComboBox* prCombo);
    static void ComboTipoConta(TComboBox* prCombo);
    static void ComboVincEmp(TComboBox* prCombo);
    static void ComboTetoRGPS(TComboBox* prCombo);
    static void ComboRemCarEfetivo(TComboBox* prCombo);
    static void ComboAbonoPermanencia(TComboBox* prCombo);
    static void ComboEstCivil(TComboBox* prCombo);
    static void ComboSexo(TComboBox* prCombo);
    static void ComboTipoCol(TComboBox* prCombo);
    static void ComboFormaPag(TComboBox* prCombo);
    // Clears the box, appends the text of every value of a type this class knows and selects the
    // first item; any other type leaves the box empty.
    static void combo(TComboBox* prCombo, PTypeInfo prType);

    // The class-group condition of a kind of person, as a quoted SQL text literal (empty for
    // tcfcTodos). Callers upper-case it and qualify BDGRUPOCLA with their own alias.
    static std::string SQLConsulta(TTipoColFiltroClasse prTipo);

    // The longest condition the calculation queries hand to their procedure; a longer one would
    // select other people, and is refused.
    static constexpr size_t kMaxFiltroCalculo = 9162;

    // The employees of a calculation month with the contract tables prTabelas selects, restricted
    // by the conditions (on the plain columns BDCODEMP, BDCODCOL, BDCODSINTRAB, BDCODCLA,
    // BDCODTFUC; empty: none) and by prFiltroCalc, through KRH_SP_COLCON.
    static std::string SQLConsultaColaboradores(const std::string& prRef, const std::string& prCodEmp,
                                                const std::string& prCodCol, const std::string& prCodSin,
                                                const std::string& prCodCla, const std::string& prCodFuc,
                                                const TTabelasCalculo& prTabelas, const TParCalculo& prFiltroCalc);
    // The stored services of autonomous workers of a month, through KRH_SP_SERV_TERC.
    static std::string SQLConsultaAutonomo(const std::string& prRef, const std::string& prCodEmp,
                                           const std::string& prCodCol, const std::string& prServ,
                                           const std::string& prCodCla, const std::string& prCodTpcc,
                                           TDateTime prDataInicial, TDateTime prDataFinal,
                                           const TTabelasCalculo& prTabelas, const TParCalculo& prFiltroCalc,
                                           int prFiltroLoteImportacao, bool prIsCalc);
    // One service given by value, through KRH_SP_SERV_TERC_MANUAL. prHora: empty, or a valid
    // time (H:MM or H:MM:SS).
    static std::string SQLConsultaAutonomoMemory(int prRef, int prCodEmp, int prCodCol, int prServ, TDateTime prData,
                                                 TDateTime prDataPag, const std::string& prHora, Currency prValor,
                                                 int prPlanoCC, int prCC, Currency prPercISS, int prCidade,
                                                 const std::string& prNumDoc, int prATVM, bool prLanNovo,
                                                 TDateTime prDataContabilizacao);
};

}  // namespace ondrel
