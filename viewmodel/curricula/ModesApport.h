// What the contribution dialog asks for and writes, by its mode: the key of
// its label and whether " :" follows it, the kind of entry (a duration, or a
// number of months of work), the value it starts from, the months it
// accepts, and the annual contribution that a weekly amount gives over the
// weeks of a teacher's status. Qt-free; the dialog itself is in
// screens/curricula/curricula/.
//
// Modes: 0 annual (or weekly) contribution, 1 weekly hours, 2 T1, 3 T3,
// 4 months of work, 5 T1 maximum per week, 6 T1 maximum per cycle,
// 7 monthly contribution, 8 duration of the selected subject contributions.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"

constexpr Byte ModeApportAnnuel = 0;
constexpr Byte ModeApportHebdomadaire = 1;
constexpr Byte ModeApportT1 = 2;
constexpr Byte ModeApportT3 = 3;
constexpr Byte ModeApportMoisTravail = 4;
constexpr Byte ModeApportT1MaxSemaine = 5;
constexpr Byte ModeApportT1MaxCycle = 6;
constexpr Byte ModeApportMensuel = 7;
constexpr Byte ModeApportDureeModule = 8;
constexpr Byte DernierModeApport = 8;

enum class SaisieApport : Byte { Duree, NombreMois };

// The longest duration the entry takes, in minutes.
constexpr Integer DureeApportMaximale = 2147483647;

// The label's translation key; mode 0 depends on the apprentice-centre
// management and, without it, on the annual-contribution setting.
std::string CleLibelleApport(Byte mode, bool gestionCFA, bool apportAnnuel);
// Whether the key's text is followed by " :".
bool LibelleApportAvecDeuxPoints(Byte mode, bool gestionCFA);
SaisieApport SaisieDuModeApport(Byte mode);

// What the dialog starts from: the default status's amounts and the base's
// defaults, in hundredths of an hour (months for the months of work).
struct TDefautsApport {
  Integer ApportStatut = 0;        // the default status's annual contribution
  Integer QuotiteHebdoStatut = 0;  // its weekly hours
  Integer T1Statut = 0;
  Integer T3Statut = 0;
  Integer ApportBase = 0;          // the base's default contribution
  Integer MoisTravailBase = 0;     // the base's default number of months of work
};
// In minutes, or in months in mode 4.
Integer ValeurInitialeApport(Byte mode, bool gestionCFA, const TDefautsApport& defauts);

// Months of work from 1 to 12 only.
bool NombreMoisTravailAccepte(Integer mois);

// Mode 1: the weekly amount (minutes) times the weeks of the teacher's
// status, in hundredths of an hour; saturates at the largest Integer.
Integer ApportAnnuelDepuisHebdomadaire(Integer minutesParSemaine, Integer semaines);

// Validation for the selected teachers: with the apprentice-centre
// management, each element of the selection (relation numbers) whose
// teacher can be made current gets the mode's amount (minutes, or months
// in mode 4); without it, the service of every one of them at once. The
// data refuse, silently, other kinds and a missing right. The resources'
// current record is kept; answers whether any write succeeded.
bool AffecterApportProfesseurs(Byte mode, Integer valeur, const TypeTableIndices& relations, bool gestionCFA);
