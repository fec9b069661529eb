#pragma once
// What the termination entry controller asks of the layers above it (time and attendance, unions),
// filled by them at load time. Nothing registered: the schedule does not work on Saturdays and no
// union base-date stability is found.
#include <functional>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

// Whether the employee's schedule of the competence month works on Saturdays.
using TRescisaoTrabalhaSabado = std::function<bool(TComponent* prOwner, int prEmp, int prCol, int prRef)>;
void RegistraRescisaoTrabalhaSabado(TRescisaoTrabalhaSabado prFuncao);
bool RescisaoTrabalhaSabado(TComponent* prOwner, int prEmp, int prCol, int prRef);

// The union's stability around its base date: the message when the notice (else the
// termination) date falls inside it, empty otherwise.
using TRescisaoEstabDataBase =
    std::function<std::string(TComponent* prOwner, int prCodSind, TDateTime prDataResc, TDateTime prDataAviso)>;
void RegistraRescisaoEstabDataBase(TRescisaoEstabDataBase prFuncao);
std::string RescisaoEstabDataBase(TComponent* prOwner, int prCodSind, TDateTime prDataResc, TDateTime prDataAviso);

}  // namespace ondrel
