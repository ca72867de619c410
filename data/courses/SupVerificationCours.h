// The verification rules of the course table: a course's typology must
// exist; its weeks and potential weeks must lie within weeks 1 to 52. Each
// checks the table's current record and, when correcting, repairs it.
#pragma once

#include <string>

#include "platform/Types.h"

// Adds both rules to the library table of that number in the current base.
void AjouterVerificateursCours(Integer numeroTable);

// The findings for the current course ("" when sound), and the repairs.
std::string ControlerTypologieCours();
void CorrigerTypologieCours();
std::string ControlerDomainesCours();
void CorrigerDomainesCours();
