// The rules of the free-room search frame without widgets: what it shows,
// enables and ticks at each step of a search, and the message that covers
// it when the course list's selection gives no course to search rooms for.
//
//   Criteres  a criterion changed: the results emptied, the place grid
//             closed, Rechercher offered
//   Affichee  the frame shown afresh for the list's selection: the grid
//             open, Rechercher still offered
//   Cherchee  the search done: the grid open, Rechercher spent
//
// The place-or-create button shows only while the base may be changed and
// is enabled once a ticked room covers some week, with the right to change
// courses. Qt-free.
//
//   TVueSallesLibres vue;
//   EtapeSallesLibres({.Cours = true, .Modification = true}, TEtapeSallesLibres::Cherchee, vue);
#pragma once

#include <string>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the search, each named as its
// control.
struct TVueSallesLibres {
  TEtatControle SaisieDuree, LabelDuree, CBRubrique, LabelSite, CBSite, SallesSelectionnees, SallesExtraites,
      ToutesLesSalles, LibresAuMoinsUneSemaine, Rechercher, PlacerCreerLeCours, GrilleSalles,
      LabelMessageAucuneSelection;
};

// What every rule reads.
struct TDonneesSallesLibres {
  bool Cours = false;         // rooms for the selected course, else for a course or reservation to create
  bool Modification = false;  // the base may be changed (not in consultation mode)
};

enum class TEtapeSallesLibres : Byte { Criteres, Affichee, Cherchee };

// The frame shown for a search: the duration chosen (creation) or shown
// (`duree`, the course's, in course mode), the button's caption, the
// heading closed until a family is chosen, the selected rooms offered only
// in creation, the scope ticked (`portee` 0 selected rooms, 1 extracted
// ones, 2 all; the extracted ones for a course unless all were chosen) and
// the at-least-a-week box; the grid and the button closed.
void OuvrirSallesLibres(const TDonneesSallesLibres& d, Integer portee, bool auMoinsUneSemaine,
                        const std::string& duree, TVueSallesLibres& v);
void EtapeSallesLibres(const TDonneesSallesLibres& d, TEtapeSallesLibres etape, TVueSallesLibres& v);
// The place-or-create button: `placable` when a ticked room covers some
// week and the user may change courses.
void BoutonPlacerSallesLibres(const TDonneesSallesLibres& d, bool placable, TVueSallesLibres& v);
// The site's label and choice shown while the establishment uses sites;
// the heading's choice enabled once a family is chosen.
void SitesSallesLibres(bool avecSites, TVueSallesLibres& v);
void FamilleSallesLibres(bool famille, TVueSallesLibres& v);

// The course list's selection as the course mode reads it.
struct TSelectionSallesLibres {
  Integer NombreCours = 0;
  bool PereSuperposable = false;  // a parent course whose sessions overlap
  bool ProtegeSansDroit = false;  // a protected course the user may not change
};
// The key of the message covering the frame in course mode (empty: none,
// the search is open), and the message's label shown when there is one.
std::string MessageSallesLibres(const TSelectionSallesLibres& s);
void MessageAfficheSallesLibres(const std::string& message, TVueSallesLibres& v);
