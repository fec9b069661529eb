#pragma once
// What the builders of the health and safety events share: the worker's identification, the
// layout's forms of a time, a yes/no flag, a catalogue's eSocial code and a professional council,
// and the store of the event a generator built for one record.
#include <string>

#include "framework/DBClient.h"

struct _xmlNode;

namespace ondrel {

class TESocial;
class TGeradorEventoSST;

namespace sst_xml {

// ideVinculo: cpfTrab, and the registration when there is one, else the eSocial category.
void VinculoSST(_xmlNode* prRaiz, TClientDataSet* prDados, const char* prCpf, const char* prMatricula,
                const char* prCategoria);
// A time (a TIME column, "08:30", "08:30:00" or a date and time) as hhmm; empty when none.
std::string HoraSST(const std::string& prTexto);
// "S" for a Boolean text "TRUE" (or "S"), else "N".
std::string SimNao(const std::string& prTexto);
// The eSocial code of a catalogue row (column prColunaESocial when the rows carry it and it is
// filled, else the stored code prColuna), digits only, left-padded with zeros to prDigitos.
std::string CodigoESocial(TClientDataSet* prDados, const char* prColunaESocial, const char* prColuna, int prDigitos);
// The professional council of a physician (BDORGAOCLASSE: 0 CRM, 1 RMS, 2 CRO, 3 CREA, 4 another)
// as the layout's ideOC (1 CRM, 2 CRO, 3 RMS, 4 CREA, 9 another); empty when none.
std::string ConselhoESocial(const std::string& prOrgaoClasse);
// The registration of the employee of the rows of prAlias (needs ADM on KRH_EMP_TCOL_ADM and COL
// on KRH_EMP_TCOLCON): the admission's record number when filled, else the contract's
// registration, else the employee code.
std::string SSTMatriculaSql(const std::string& prAlias);
// Builds, validates, signs and stores the events of the loaded record at the generator's event
// date; the problems go to the generator's list; each stored event's row names the record in
// prColunaChave (none when empty). Answers whether an event was stored.
bool ArmazenaEventoSST(TESocial& prEvento, TGeradorEventoSST& prGerador, const std::string& prColunaChave);

}  // namespace sst_xml
}  // namespace ondrel
