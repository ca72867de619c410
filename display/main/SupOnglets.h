// The eight tabs of the main work group, one per kind of data, and their
// displays: each display pairs a list frame class with a detail frame class
// and carries its key, caption, hint and picture. A tab or display may carry
// a state test that makes it visible and enabled from the connected user's
// rights, the establishment's options and the working mode; the main window
// broadcasts it after a base is loaded.
//
// The displays are one table (LignesAffichagesOnglet); frame classes are
// named there and resolved by ClasseFicheNommee: a list frame not built yet
// leaves the display without a list, a detail frame not built yet is the
// empty one.
//
//   CreerOngletsPrincipaux(groupe);   // MATIERES ... COURS, first displays active
#pragma once

#include <string>
#include <vector>

#include "display/ObjetAffichage.h"
#include "platform/Types.h"

class TGroupeDeTravailZV;

// When a tab or display is visible and enabled.
enum class TTestEtatOnglet : Byte {
  Toujours,
  ModulesEtCursus,          // the base's modules-and-curricula management
  ConsultationProfs,        // the user may consult teachers
  ConsultationCours,        // the user may consult courses
  GestionEleves,            // the establishment manages students
  ServicesMatieres,         // services by subject
  ServicesProfs,            // services by teacher
  ServicesDiplomes,         // services by diploma
  ServicesSalles,           // services by room
  OccupationProfs,          // the user may consult the teachers' occupation
  CFA,                      // apprentice-centre management and the teachers' occupation
  ReservationSallesSalles,  // consultation: view bookings; else search rooms for courses
  ReservationSallesCours,   // consultation: view bookings; else book by creating a course
};

// What the state tests read, taken at the time of the broadcast.
struct TContexteEtatOnglets {
  bool ModulesEtCursus = false;
  bool CFA = false;
  bool GestionEleves = false;
  bool Consultation = false;  // working mode 2
  bool ConsulterProfs = false;
  bool ConsulterOccupationProfs = false;
  bool ConsulterCours = false;
  bool ServicesMatieres = false;
  bool ServicesProfs = false;
  bool ServicesDiplomes = false;
  bool ServicesSalles = false;
  bool VisualisationReservationSalles = false;
  bool RechercheSalles = false;
  bool ReservationSalles = false;
};
TContexteEtatOnglets ContexteEtatOngletsCourant();
bool EtatOngletAutorise(TTestEtatOnglet test, const TContexteEtatOnglets& contexte);

// One display of a tab, in strip order.
struct TLigneAffichageOnglet {
  const char* Cle;
  const char* CleLibelle;
  const char* CleBulle;
  const char* Image;
  const char* ClasseListe;  // "" : none
  const char* ClasseFiche;
  TTestEtatOnglet Test;
};
// One tab, in strip order.
struct TLigneOnglet {
  const char* Cle;
  const char* CleLibelle;
  const char* CleLibelleCourt;  // "" : none
  TTestEtatOnglet Test;
  std::vector<TLigneAffichageOnglet> Affichages;
};
const std::vector<TLigneOnglet>& LignesOnglets();

// The frame class of that name ("" and a list frame not built yet give
// nullptr; a detail frame not built yet gives the empty detail frame).
TClass ClasseFicheNommee(const std::string& nom, bool detail);

// The tabs' own classes (TOnglet without anything added).
#define QUILLON_ONGLET_PRINCIPAL(Nom)                                                       \
  class Nom : public TOnglet {                                                              \
    Q_CLASS(Nom, TOnglet)                                                                   \
   public:                                                                                  \
    explicit Nom(TOnglets* collection = nullptr, const std::string& cle = {});              \
  };
QUILLON_ONGLET_PRINCIPAL(TOngletMatieres)
QUILLON_ONGLET_PRINCIPAL(TOngletModulesCursus)
QUILLON_ONGLET_PRINCIPAL(TOngletProfesseurs)
QUILLON_ONGLET_PRINCIPAL(TOngletClasses)
QUILLON_ONGLET_PRINCIPAL(TOngletEtudiants)
QUILLON_ONGLET_PRINCIPAL(TOngletGroupes)
QUILLON_ONGLET_PRINCIPAL(TOngletSalles)
QUILLON_ONGLET_PRINCIPAL(TOngletCours)
#undef QUILLON_ONGLET_PRINCIPAL

// The eight tabs in strip order, each with its displays, its first display
// active (activated before the activation questions are set, so that no
// question is asked).
void CreerOngletsPrincipaux(TGroupeDeTravail* groupe);

// The question every tab and display asks before it becomes active: while
// an in-place entry runs, the entry ends as when its field is left (what
// was typed is kept) and the activation is refused (the user then clicks
// again).
void DemandeActivationOnglet(TObjetAffichage* objet, bool valeur, bool& autoriser);
