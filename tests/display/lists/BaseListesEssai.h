// A small base for the resource-list tests, built in memory through the
// data layer: five teachers, four of them rows
// of the teachers list (their own relations listed and extracted) and one
// not, three rooms (one protected, owned by another user) rows of the rooms
// list. The supervisor is connected; translations answer their keys.
#pragma once

#include <string>

#include "platform/Types.h"

namespace listesessai {

struct TBaseListes {
  // Codes "ARN", "BLA", "COL", "" and "BER"; Bertin is no row.
  Cardinal Arnaud = 0, Blanc = 0, Colin = 0, Durand = 0, Bertin = 0;
  Cardinal Salle1 = 0, Salle2 = 0, Protegee = 0;
};

void OuvrirBase(TBaseListes& base);
void FermerBase();

// The resource becomes current and is copied into RessourceEnSaisie, as
// when its row is entered.
void EntrerRessource(Cardinal ressource);
std::string CodeDe(Cardinal ressource);
std::string NomDe(Cardinal ressource);
Integer NombreMoisDe(Cardinal ressource);
std::string MotDePasseDe(Cardinal ressource);
Integer NombreSallesDe(Cardinal ressource);
// The relation that is the resource's own row.
Cardinal LigneDe(Cardinal ressource);
void ModeConsultationEssai(bool consultation);
// Writes the password into the teacher's record.
void DonnerMotDePasse(Cardinal ressource, const std::string& motDePasse);

// The course types: the built-in ones ("Aucun", "Cours", "TD", "TP",
// "Option") are made with the base. Their count; whether a stored name is held.
Integer NombreTypesEssai();
bool TypeExiste(const std::string& nom);

}  // namespace listesessai
